#pragma once
// The rules an open wish bubble keeps with what lies around it, judged on a stage as read: its tail ends
// on its asker and nearer it than any other character, and its balloon hides no thing its wish does not
// name. The bubble check applies them on every frame of the walkthroughs; a test applies them to a small
// scene of its own.

#include "Characters.hpp"
#include "StageReading.hpp"

#include "tests/support/StageGeometry.hpp"

#include <set>
#include <string>
#include <vector>

namespace cwtest {

// px a tail's tip may stop short of its asker's drawn box and still touch it: an antialiased rim. The
// shipped tips that reach their asker end inside its box or within this of it; one that stops further off
// points at the floor or the air beside the asker.
constexpr double kTailReach = 4;
// Of a thing's ink under a balloon whose wish does not name it: more than half and a child loses sight of
// the thing.
constexpr double kUnaskedShare = 0.5;

// What a rule found: a subject (said after the wish) and why.
struct BubbleFault {
    std::string subject, why;
};

// The tail of the bubble `name`, its tip at `tip`, against its asker and the other characters drawn.
std::vector<BubbleFault> tailFaults(rt::Point tip, const Character& asker,
                                    const std::vector<Character>& characters, const std::string& name);

// The things of `level` drawn under the open `balloon` of `name` whose glyphs its wish `picture` does not
// name (not the bubbles, hands or copies in `skip`, not the cast, whose faces are checked apart, not
// what an opaque shape between hides), by the ink of their glyphs.
std::vector<BubbleFault> thingsHidden(const StageReading& stage, const rt::DisplayObject& level,
                                      const std::set<const rt::DisplayObject*>& skip,
                                      const std::vector<Character>& characters, const Seen& balloon,
                                      const std::string& picture, const std::string& name);

// The glyphs of a picture as a child compares them: skin tones aside.
std::vector<std::string> glyphs(const std::string& picture);
bool has(const std::vector<std::string>& all, const std::string& g);

} // namespace cwtest
