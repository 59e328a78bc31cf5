#include "episode/kit/WishBubble.hpp"

#include "episode/kit/LevelKit.hpp"

#include "runtime/Diagnostics.hpp"

namespace cw {

WishBubble::WishBubble() = default;
WishBubble::WishBubble(bool hintOnlyOpen) : hintOnlyOpen_(hintOnlyOpen) {}
WishBubble::~WishBubble() = default;

void WishBubble::construct() {
    addFrameScript(1, [this] {
        stop();
        showHint(false);
    });
    int frame = frameOfLabel("canAct");
    if (frame == 0) frame = frameOfLabel("end");
    if (frame <= 1) {
        rt::reportProblem(path() + ": a wish bubble needs a frame labelled \"canAct\" or \"end\"");
        return;
    }
    if (hintOnlyOpen_)
        for (int f = 2; f < frame; ++f)
            addFrameScript(f, [this] { showHint(true); });
    addFrameScript(frame, [this] {
        stop();
        showHint(true);
        opened();
    });
}

void WishBubble::showHint(bool on) {
    if (!hintOnlyOpen_) return;
    if (auto* hint = find("hint")) hint->visible = on;
}

void WishBubble::opened() {
    // The bubble's level is its nearest ancestor that carries the kit.
    for (auto* node = parent(); node; node = node->parent())
        if (auto* kit = dynamic_cast<LevelKit*>(node)) {
            kit->bubbleOpened(*this);
            return;
        }
}

} // namespace cw
