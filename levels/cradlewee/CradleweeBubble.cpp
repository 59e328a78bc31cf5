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
    if (auto* wish = find("hint")) {
        wish->scaleX = scaleX < 0 ? -1 : 1;
        wish->scaleY = scaleY < 0 ? -1 : 1;
    }
}

} // namespace cw::cradlewee
