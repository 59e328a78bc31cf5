#pragma once
// The checks of what a player sees on a frame: every button says what it does with an icon or a word
// inside its box, every caption and text is in plain words, no text is cut by its box, a clip rectangle
// or the stage, no caption reads through a card laid over it or lies on another caption or a bubble, and
// no bubble lies on a button or under one. Each caption lies on no button and no character's face, stands
// in its own thing's column rather than another's, names something drawn, and names its colour where it
// names one. No thing is drawn over a
// character's face but its own parts, no clothes are worn over it, and no glyph is cut by the stage's
// edge or at its top by an opaque shape drawn over it. They judge a stage as read, so that a walkthrough's
// frames and a small scene built by a test are judged alike.

#include "Characters.hpp"
#include "FingerRules.hpp"
#include "PlayedScreens.hpp"
#include "StageReading.hpp"
#include "WishPictures.hpp"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace cwtest {

// Why `words` (a caption's when `caption`) are not plain words, or empty.
std::string notPlain(const std::string& words, bool caption);

// One failure per screen and subject, with the first frame it was seen at.
class Findings {
public:
    void add(const PlayedFrame& f, const std::string& subject, const std::string& detail);
    void report(const std::string& what, const std::string& run) const;        // a test failure unless empty
    const std::map<std::string, std::string>& found() const { return first_; } // "Episode: subject" -> detail

private:
    std::map<std::string, std::string> first_;
};

// Who is on the stage besides the things: the characters drawn, the askers' bubbles (a wish's words lie in
// its balloon, checked with it) and the hands (the hand cursor, the hint hand, the copy carried), of which
// the cursor and the copy carried follow the pointer: they come and go as fast as the player taps.
// The level drawn and its open wishes with what serves each (tests/art/WishPictures.hpp).
struct FrameCast {
    std::vector<Character> characters;
    std::vector<const rt::DisplayObject*> bubbles, hands, followPointer;
    const rt::DisplayObject* level = nullptr;
    std::vector<OpenWish> wishes;
    Wanted wanted; // what serves the wishes open now, for the hint fingers
};

// The cast of the level running now; none between levels and on the screens.
FrameCast castOfRunningLevel(const StageReading& r);

struct ScreenChecks {
    Findings words, buttons, cut, through, crowded, covered, hidden, onButton, onFace, column, orphan,
        thingOnFace, cutGlyph, colour, unpictured, lookAlike, finger;
    int wishesCompared = 0; // frames and open wishes whose bubble was compared with what serves it
    int fingersJudged = 0;  // hint fingers held against what serves the wish open

    void frame(const PlayedFrame& f, const StageReading& r, const FrameCast& cast);
    void report(const std::string& run) const; // a test failure per kind of finding

private:
    void thingsOnFaces(const PlayedFrame& f, const StageReading& r, const std::vector<Character>& characters,
                       const std::vector<const rt::DisplayObject*>& hands);
    void glyphCut(const PlayedFrame& f, const StageReading& r, const Seen& s,
                  const std::vector<const rt::DisplayObject*>& hands,
                  const std::vector<Character>& characters);
    void captionOnButtonOrFace(const PlayedFrame& f, const StageReading& r, const Seen& c,
                               const std::vector<Character>& characters);
    void captionInItsColumn(const PlayedFrame& f, const StageReading& r, const Seen& c);
    void captionNamesItsColour(const PlayedFrame& f, const StageReading& r, const Seen& c);
    void wishPictures(const PlayedFrame& f, const StageReading& r, const FrameCast& cast);
    void bubbleOnButton(const PlayedFrame& f, const StageReading& r, const Button& b);
    void showsThrough(const PlayedFrame& f, const StageReading& r, const Seen& c);
    void crowdedCaption(const PlayedFrame& f, const StageReading& r, const Seen& c);
    void coveredCaption(const PlayedFrame& f, const StageReading& r, const Seen& c);
};

} // namespace cwtest
