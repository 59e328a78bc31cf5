/*
 * Hides the child `hint` on frame 1, where the bubble also stops, and shows it on frame 2; a
 * bubble without that child is left alone.
 */
#include "Cradlewee1Bubble.hpp"

namespace cw {

void Cradlewee1Bubble::construct() {
    WishBubble::construct();
    auto showHint = [this](bool shown) {
        if (auto* hint = find("hint")) hint->visible = shown;
    };
    addFrameScript(1, [this, showHint] {
        stop();
        showHint(false);
    });
    addFrameScript(2, [showHint] { showHint(true); });
}

} // namespace cw
