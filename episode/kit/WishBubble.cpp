/*
 * Scripts a bubble's frames at construction, after working out from its symbol whether some frame
 * draws a balloon. Each scripted arrival settles whether the hint shows and then which way it is
 * turned; the labelled open frame also stops the clip and, once the hint is settled, reports to
 * the nearest kit above it.
 */
#include "episode/kit/WishBubble.hpp"

#include "episode/kit/LevelKit.hpp"

#include "runtime/Diagnostics.hpp"
#include "runtime/library/Symbol.hpp"

#include <cmath>

namespace cw {

WishBubble::WishBubble() = default;
WishBubble::WishBubble(bool hintOnlyOpen) : hintOnlyOpen_(hintOnlyOpen) {}
WishBubble::~WishBubble() = default;

namespace {

bool shaped(const rt::Look* l) {
    return l && l->paint && l->shape != rt::ShapeKind::None;
}

const rt::Look* lookOn(const rt::Symbol& s, int frame) {
    // The first range that holds the frame wins over the symbol's general look.
    for (const rt::FrameLook& f : s.frameLooks)
        if (frame >= f.from && frame <= f.to) return &f.look;
    return s.hasLook ? &s.look : nullptr;
}

} // namespace

void WishBubble::construct() {
    for (int f = 1; f <= totalFrames() && !drawsBalloon_; ++f)
        drawsBalloon_ = balloonOn(f);
    addFrameScript(1, [this] {
        stop();
        arrive(1);
    });
    int frame = frameOfLabel("canAct");
    if (frame == 0) frame = frameOfLabel("end");
    // Frame 1 already carries the closed state, so a label there counts as missing; without a
    // usable frame the bubble never reports itself open.
    if (frame <= 1) {
        rt::reportProblem(path() + ": a wish bubble needs a frame labelled \"canAct\" or \"end\"");
        return;
    }
    if (hintOnlyOpen_ || drawsBalloon_)
        for (int f = 2; f < frame; ++f)
            addFrameScript(f, [this, f] { arrive(f); });
    addFrameScript(frame, [this, frame] {
        stop();
        arrive(frame);
        opened();
    });
}

bool WishBubble::balloonOn(int frame) const {
    const rt::Symbol* s = symbol();
    if (!s) return false;
    if (shaped(lookOn(*s, frame))) return true;
    for (const rt::Placement& p : s->placements) {
        // The hint is left out because its own shapes would otherwise pass for a balloon on the
        // frames it stands on.
        if (p.name == "hint" || p.symbol.empty() || !p.visible || frame < p.from || frame > p.to) continue;
        const rt::Symbol* part = library() ? library()->symbol(p.symbol) : nullptr;
        if (part && shaped(lookOn(*part, 1))) return true;
    }
    return false;
}

void WishBubble::arrive(int frame) {
    showHint(drawsBalloon_ ? balloonOn(frame) : !hintOnlyOpen_ || frame > 1);
    keepWishUpright(*this);
}

void WishBubble::showHint(bool on) {
    if (!hintOnlyOpen_ && !drawsBalloon_) return;
    if (auto* hint = find("hint")) hint->visible = on;
}

void keepWishUpright(rt::DisplayObject& bubble) {
    auto* container = bubble.asContainer();
    rt::DisplayObject* wish = container ? container->find("hint") : nullptr;
    if (!wish) return;
    const rt::Matrix turned = bubble.concatenatedMatrix();
    // Only the sign is taken over: under a bubble mirrored to a = -1, a wish scale of 1 becomes -1
    // and the two cancel out, and a second call changes nothing.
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
