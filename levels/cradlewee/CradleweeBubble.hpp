#pragma once
// The wish bubbles of this episode's levels: the kit's bubble (rests closed on frame 1, opens from frame
// 2 and calls its level back on "canAct"), drawn only while open, so that a closed bubble does not show
// the wish its child still stands on, and keeping its wish upright however the level mirrors it.

#include "episode/kit/WishBubble.hpp"

namespace cw::cradlewee {

class CradleweeBubble : public WishBubble {
protected:
    void construct() override;

private:
    void opening();
};

} // namespace cw::cradlewee
