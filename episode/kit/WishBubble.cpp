#include "episode/kit/WishBubble.hpp"

#include "episode/kit/LevelKit.hpp"

#include "runtime/Diagnostics.hpp"

#include <cmath>

namespace cw {

WishBubble::WishBubble() = default;
WishBubble::WishBubble(bool hintOnlyOpen) : hintOnlyOpen_(hintOnlyOpen) {}
WishBubble::~WishBubble() = default;

void WishBubble::construct() {
    addFrameScript(1, [this] {
        stop();
        showHint(false);
        keepWishUpright(*this);
    });
    int frame = frameOfLabel("canAct");
    if (frame == 0) frame = frameOfLabel("end");
    if (frame <= 1) {
        rt::reportProblem(path() + ": a wish bubble needs a frame labelled \"canAct\" or \"end\"");
        return;
    }
    if (hintOnlyOpen_)
        for (int f = 2; f < frame; ++f)
            addFrameScript(f, [this] {
                showHint(true);
                keepWishUpright(*this);
            });
    addFrameScript(frame, [this] {
        stop();
        showHint(true);
        keepWishUpright(*this);
        opened();
    });
}

void WishBubble::showHint(bool on) {
    if (!hintOnlyOpen_) return;
    if (auto* hint = find("hint")) hint->visible = on;
}

void keepWishUpright(rt::DisplayObject& bubble) {
    auto* container = bubble.asContainer();
    rt::DisplayObject* wish = container ? container->find("hint") : nullptr;
    if (!wish) return;
    const rt::Matrix turned = bubble.concatenatedMatrix();
    wish->scaleX = std::copysign(wish->scaleX, turned.a);
    wish->scaleY = std::copysign(wish->scaleY, turned.d);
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
