#pragma once
// The behaviour of every wish bubble: it rests closed on frame 1; played from frame 2 it opens and, on
// the frame that carries its open label ("canAct" in the bubble form, "end" in the hint form), stops
// there and tells the level it belongs to, which opens that asker's wait. Modules register it under
// their bubble symbols' names.

#include "runtime/MovieClip.hpp"

namespace cw {

class WishBubble : public rt::MovieClip {
public:
    WishBubble();
    // hintOnlyOpen: the child `hint` is drawn only while the bubble is open (frame 2 on), so that a
    // closed bubble does not show the wish its hint still stands on.
    explicit WishBubble(bool hintOnlyOpen);
    ~WishBubble() override;

protected:
    void construct() override;

private:
    void opened();
    void showHint(bool on);

    bool hintOnlyOpen_ = false;
};

// Turns a bubble's child `hint` so that its picture and words read the right way round however the bubble
// (or what holds it) is turned to point its tail: neither mirrored nor upside down on the stage.
void keepWishUpright(rt::DisplayObject& bubble);

} // namespace cw
