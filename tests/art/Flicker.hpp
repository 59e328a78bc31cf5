#pragma once
// A look that blinks: a picture, caption or text whose drawn content (its glyphs, its fill, its words,
// or whether it is drawn at all) swaps between two states on every frame, A B A B ..., for longer than a
// short effect. Motion is not a blink (a tween moves a look without changing what it draws), nor is an
// animation through more than two drawings (a character's loop, a pulse through its steps), nor a sparkle
// of a few frames.

#include "PlayedScreens.hpp"
#include "StageReading.hpp"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace cwtest {

// Frames of alternation (A B A B ... counted from the first A) above which a look blinks: a quarter of a
// second at 25 frames a second. The shipped art alternates for 4 frames at the most (Festoria's party
// curtain as it swings); a frame that swaps its colour for as long as a screen stays is a blink at a child.
constexpr int kBlinkFrames = 6;

class FlickerWatch {
public:
    // The stage as read on the next frame, but for the looks in `followPointer` and those that followed it
    // before on this screen (the hand cursor, the copies carried), which come and go as fast as the player
    // taps. A look is judged on one screen: where the screen changes (a card tapped away, a level begun)
    // what is drawn starts afresh.
    void frame(const PlayedFrame& f, const StageReading& r,
               const std::vector<const rt::DisplayObject*>& followPointer = {});
    // "screen: what (where)" of each look that blinked, once each.
    const std::vector<std::string>& blinks() const { return blinks_; }

private:
    // A look by its kind and path: a child the timeline takes off and places again is the same look.
    using Key = std::pair<int, std::string>;
    struct Track {
        std::string before, last; // the state two frames ago and on the last frame
        int alternating = 0;      // frames of A B A B ... up to the last
        std::uint64_t seen = 0;   // the last frame it was judged on: drawn, or hidden after it was
        std::string what;         // what it draws, for the message
        bool told = false;
    };
    void step(Track& t, const std::string& state, const std::string& screen, const std::string& where);

    std::uint64_t frames_ = 0;
    std::string screen_;
    std::set<const rt::DisplayObject*> aside_; // what followed the pointer on this screen
    std::map<Key, Track> tracks_;
    std::vector<std::string> blinks_;
};

} // namespace cwtest
