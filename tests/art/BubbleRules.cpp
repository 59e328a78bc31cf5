/*
 * Judges an open balloon against the pictures read from the stage. One check measures from the
 * tail's tip to the boxes of the asker and the other characters. The other walks the pictures
 * seen, sets aside those the wish may cover, and measures how much of the rest's ink lies under
 * the balloon. Faults come back as a list, empty when the rule is kept. No state is held between
 * calls, so the reading, characters and balloon passed in must belong to the same frame.
 */
#include "BubbleRules.hpp"

#include "Emoji.hpp"

#include <algorithm>
#include <cmath>

namespace cwtest {
namespace {

// A thing under an opaque shape drawn between it and the balloon (the room under a close-up, the things
// in a shut cupboard) is not seen.
bool hiddenByCard(const Seen& s, const Seen& balloon, const StageReading& stage) {
    // Cover must be drawn before the balloon, which rules out the balloon itself and what lies
    // over it.
    return coveredByOpaque(s.box, s.order, stage.seen, [&](const Seen& o) {
        return o.kind == Seen::Kind::Picture && !o.bubble && o.order < balloon.order;
    });
}

} // namespace

std::vector<std::string> glyphs(const std::string& picture) {
    std::vector<std::string> out;
    // Wish and picture both pass through here, so a toned hand and a plain one compare equal.
    for (const std::string& g : emojiOf(plain(picture)))
        out.push_back(toneless(g));
    return out;
}

bool has(const std::vector<std::string>& all, const std::string& g) {
    return std::find(all.begin(), all.end(), g) != all.end();
}

std::vector<BubbleFault> tailFaults(rt::Point tip, const Character& asker,
                                    const std::vector<Character>& characters, const std::string& name) {
    std::vector<BubbleFault> out;
    const double mine = distance(tip, asker.box);
    if (mine > kTailReach)
        out.push_back({" tail", "the tail of " + name + " ends at " + at(tip) + ", " +
                                    std::to_string(std::lround(mine)) + " px from its asker " + asker.name +
                                    " (drawn at " + at(asker.box) + "), not on it"});
    for (const Character& other : characters) {
        // The list may hold the asker too, known by its clip and not by its name.
        if (other.clip == asker.clip) continue;
        const double theirs = distance(tip, other.box);
        const rt::Point c = other.box.center(), o = asker.box.center();
        // On equal distances the nearer box centre decides: with both boxes 3 px off and the
        // centres 40 and 50 px off, the other character at 40 is a fault. Equal centres as well
        // are none.
        if (theirs < mine ||
            (theirs == mine && std::hypot(tip.x - c.x, tip.y - c.y) < std::hypot(tip.x - o.x, tip.y - o.y)))
            out.push_back({" tail " + other.name, "the tail of " + name + " ends at " + at(tip) + ", " +
                                                      std::to_string(std::lround(theirs)) + " from " +
                                                      other.name + " (drawn at " + at(other.box) + ") and " +
                                                      std::to_string(std::lround(mine)) + " from its asker " +
                                                      asker.name + " (drawn at " + at(asker.box) + ")"});
    }
    return out;
}

std::vector<BubbleFault> thingsHidden(const StageReading& stage, const rt::DisplayObject& level,
                                      const std::set<const rt::DisplayObject*>& skip,
                                      const std::vector<Character>& characters, const Seen& balloon,
                                      const std::string& picture, const std::string& name) {
    std::vector<BubbleFault> out;
    const auto asked = glyphs(picture);
    for (const Seen& s : stage.seen) {
        if (s.kind != Seen::Kind::Picture || !s.icon || s.bubble || s.large || s.dragged ||
            s.order > balloon.order || !within(s.object, &level))
            continue;
        if (std::any_of(skip.begin(), skip.end(),
                        [&](const rt::DisplayObject* o) { return within(s.object, o); }) ||
            std::any_of(characters.begin(), characters.end(),
                        [&](const Character& c) { return within(s.object, c.clip); }))
            continue;
        const auto own = glyphs(s.text);
        // One shared glyph excuses the whole picture, even if it shows others the wish does not
        // name.
        if (std::any_of(own.begin(), own.end(), [&](const std::string& g) { return has(asked, g); }))
            continue;
        if (hiddenByCard(s, balloon, stage)) continue;
        const rt::Rect ink = inkOf(s);
        // Ink without area counts as uncovered, which avoids a division by zero. Of 1600 square
        // px, 800 covered gives 0.5 and passes; 900 gives 0.5625 and is reported as 56%.
        const double share = area(ink) > 0 ? overlap(balloon.box, ink) / area(ink) : 0;
        if (share > kUnaskedShare)
            out.push_back({" hides " + s.text, "its balloon " + name + " at " + at(balloon.box) +
                                                   " lies over " + std::to_string(std::lround(100 * share)) +
                                                   "% of " + s.text + " (" + pathIn(*s.object, level) +
                                                   " at " + at(ink) + "), which it does not ask for"});
    }
    return out;
}

} // namespace cwtest
