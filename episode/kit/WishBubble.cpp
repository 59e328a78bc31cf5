#include "episode/kit/WishBubble.hpp"

#include "episode/kit/ArtContract.hpp"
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
        if (p.name == art::WISH_PICTURE || p.symbol.empty() || !p.visible || frame < p.from || frame > p.to)
            continue;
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
    if (auto* hint = find(art::WISH_PICTURE)) hint->visible = on;
}

namespace {

// The look with the tail (the bubble's own, or a part's) and that part, on the bubble's current frame.
rt::MovieClip* tailed(rt::DisplayObject& bubble) {
    rt::MovieClip* own = bubble.asMovieClip();
    if (own && own->look() && own->look()->tail) return own;
    if (auto* container = bubble.asContainer())
        for (const auto& child : container->children())
            if (rt::MovieClip* part = child->asMovieClip();
                part && part->visible && part->look() && part->look()->tail)
                return part;
    return nullptr;
}

constexpr double kEdgeRoom = 6; // px a turned balloon and its tail keep from the stage's edge

double distance(rt::Point p, const rt::Rect& r) {
    const double dx = std::fmax(std::fmax(r.x - p.x, 0.0), p.x - (r.x + r.width));
    const double dy = std::fmax(std::fmax(r.y - p.y, 0.0), p.y - (r.y + r.height));
    return std::hypot(dx, dy);
}

// Turns an asker's bubble (the signs of its scales: its place and size stay) so that its tail's tip lies
// nearest the asker's clip in use, wherever the level placed it; a turn that would take the balloon off
// the stage is not made.
void aimTail(rt::DisplayObject& bubble) {
    LevelKit* kit = nullptr;
    for (auto* node = bubble.parent(); node && !kit; node = node->parent())
        kit = dynamic_cast<LevelKit*>(node);
    rt::MovieClip* clip = bubble.asMovieClip();
    const Asker* asker = kit && clip ? kit->askerOfBubble(*clip) : nullptr;
    rt::MovieClip* part = tailed(bubble);
    if (!asker || !asker->current() || !part || !bubble.parent() || !asker->current()->effectivelyVisible())
        return;
    const rt::Rect target = asker->current()->getBounds(nullptr);
    if (target.empty()) return;
    const rt::Matrix above = bubble.parent()->concatenatedMatrix();
    const rt::Matrix inside =
        part == clip ? rt::Matrix{} : bubble.concatenatedMatrix().inverted() * part->concatenatedMatrix();
    const rt::Look& look = *part->look();
    const rt::Rect stage{kEdgeRoom, kEdgeRoom, 800 - 2 * kEdgeRoom, 480 - 2 * kEdgeRoom};
    const auto tipWith = [&](double sx, double sy, rt::Rect* balloon) {
        const rt::Matrix m =
            above * rt::Matrix::fromProperties(bubble.x, bubble.y, sx, sy, bubble.rotation) * inside;
        if (balloon) *balloon = m.apply(look.box);
        return m.apply(*look.tail);
    };
    // The turn as placed stays unless another lies nearer (by more than a pixel) with room on the stage;
    // one that has no room gives way to the nearest that has.
    const auto fits = [&](rt::Point tip, const rt::Rect& balloon) {
        return stage.intersected(balloon) == balloon && stage.contains(tip.x, tip.y);
    };
    rt::Rect placed;
    const rt::Point tip = tipWith(bubble.scaleX, bubble.scaleY, &placed);
    double sx = bubble.scaleX, sy = bubble.scaleY;
    double best = fits(tip, placed) ? distance(tip, target) - 1 : INFINITY;
    for (const double fx : {1.0, -1.0})
        for (const double fy : {1.0, -1.0}) {
            rt::Rect balloon;
            const rt::Point turned = tipWith(fx * bubble.scaleX, fy * bubble.scaleY, &balloon);
            if (fits(turned, balloon) && distance(turned, target) < best) {
                best = distance(turned, target);
                sx = fx * bubble.scaleX;
                sy = fy * bubble.scaleY;
            }
        }
    bubble.scaleX = sx;
    bubble.scaleY = sy;
}

} // namespace

void keepWishUpright(rt::DisplayObject& bubble) {
    aimTail(bubble);
    auto* container = bubble.asContainer();
    rt::DisplayObject* wish = container ? container->find(art::WISH_PICTURE) : nullptr;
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
