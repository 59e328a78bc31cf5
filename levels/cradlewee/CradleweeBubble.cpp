#include "CradleweeBubble.hpp"

namespace cw::cradlewee {

void CradleweeBubble::construct() {
    WishBubble::construct();
    addFrameScript(1, [this] {
        stop();
        visible = false;
    });
    addFrameScript(2, [this] { opening(); });
}

// The level places and mirrors the bubble before it plays it open.
void CradleweeBubble::opening() {
    visible = true;
    keepWishUpright(*this);
}

} // namespace cw::cradlewee
