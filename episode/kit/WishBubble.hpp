#pragma once
// The behaviour of every wish bubble: it rests closed on frame 1; played from frame 2 it opens and, on
// the frame that carries its open label ("canAct" in the bubble form, "end" in the hint form), stops
// there and tells the level it belongs to, which opens that asker's wait. Its child `hint` (the wish's
// picture and words) is drawn only on the frames that draw the balloon around it (a shaped look of the
// bubble's own or of a part other than the hint), so that no frame shows a wish without its balloon.
// Modules register it under their bubble symbols' names.

#include "runtime/MovieClip.hpp"

namespace cw {

class WishBubble : public rt::MovieClip {
public:
    WishBubble();
    // hintOnlyOpen: where the bubble's art draws no balloon of a shape (a thought glyph only), the child
    // `hint` is drawn only while the bubble is open (frame 2 on), so that a closed bubble does not show
    // the wish its hint still stands on.
    explicit WishBubble(bool hintOnlyOpen);
    ~WishBubble() override;

protected:
    void construct() override;

private:
    void opened();
    // On arriving at a frame: the wish shown or not, and upright.
    void arrive(int frame);
    bool balloonOn(int frame) const; // the bubble's art draws a balloon on that frame
    void showHint(bool on);

    bool hintOnlyOpen_ = false;
    bool drawsBalloon_ = false; // on some frame: the wish is shown on those frames only
};

// Turns a bubble's child `hint` so that its picture and words read the right way round however the
// bubble (or what holds it) is turned to point its tail at its asker: neither mirrored nor upside down on
// the stage. Where the tail points is the placing level's or art's: the bubble calls this on every frame
// it arrives at while opening, the levels whenever they place or turn a bubble.
void keepWishUpright(rt::DisplayObject& bubble);

} // namespace cw
