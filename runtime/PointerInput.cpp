/*
 * Turns pointer positions into events on the display tree. down(), up() and move() go through
 * locate(), which stores the position, moves the dragged object and only then looks for the
 * target; hover() then sends outs and overs, and the event itself comes last. send() reads the
 * stored position and button state, so both are set before it runs. The hovered, pressed and
 * dragged objects are held weakly: remembering them does not keep them alive.
 */
#include "runtime/PointerInput.hpp"

#include "runtime/Event.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/Stage.hpp"

#include <algorithm>
#include <vector>

namespace rt {

namespace {

struct Hit {
    DisplayObject* target = nullptr;
    bool shape = false; // the point lies on the drawing of an object that cannot be a target itself
};

// Topmost first. Hidden subtrees and points outside a clip rectangle yield nothing; self-input off makes
// the object's own drawing transparent; children-input off makes the object the target for any visible
// part of its subtree.
Hit search(DisplayObject& object, Point parentPoint) {
    if (!object.visible) return {};
    const Point p = object.localMatrix().inverted().apply(parentPoint);
    if (object.scrollRect && !object.scrollRect->contains(p.x, p.y)) return {};
    // Cannot be a target, so it only tells its parent whether its drawing was hit.
    if (!object.interactive()) return {nullptr, object.shapeContainsLocal(p, true)};
    const bool selfInput = static_cast<InteractiveObject&>(object).mouseEnabled;
    DisplayObjectContainer* container = object.asContainer();
    if (!container) return {selfInput && object.ownShapeContainsLocal(p) ? &object : nullptr};
    if (container->mouseChildren) {
        auto& kids = container->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            // The first child to yield a target ends the walk, as it covers those below. A plain
            // drawing makes this container the target; with self-input off it is passed through
            // and the walk goes on beneath it.
            const Hit h = search(**it, p);
            if (h.target) return h;
            if (h.shape && selfInput) return {&object};
        }
        return {selfInput && object.ownShapeContainsLocal(p) ? &object : nullptr};
    }
    return {selfInput && object.shapeContainsLocal(p, true) ? &object : nullptr};
}

// Innermost first, up to the root. The shared pointers keep each node alive while listeners change
// the tree.
std::vector<std::shared_ptr<DisplayObject>> chainOf(DisplayObject* o) {
    std::vector<std::shared_ptr<DisplayObject>> chain;
    std::size_t depth = 0;
    for (const DisplayObject* p = o; p; p = p->parent())
        ++depth;
    chain.reserve(depth);
    for (; o; o = o->parent())
        chain.push_back(o->shared());
    return chain;
}

bool inChain(const std::vector<std::shared_ptr<DisplayObject>>& chain, const DisplayObject* o) {
    return std::any_of(chain.begin(), chain.end(), [&](const auto& c) { return c.get() == o; });
}

} // namespace

DisplayObject* PointerInput::targetAt(Point stagePoint) const {
    // A found target is still on the tree while nothing that can show changed: no list changed.
    if (found_.target && sameBits(found_.at, stagePoint) && found_.displayChanges == displayChanges() &&
        found_.inputChanges == inputFlagChanges())
        return found_.target;
    const Hit h = search(stage_, stagePoint);
    // A miss is stored as the stage, so the result is never null; a null target in found_ means
    // nothing was searched yet.
    found_ = {stagePoint, displayChanges(), inputFlagChanges(), h.target ? h.target : &stage_};
    return found_.target;
}

std::shared_ptr<DisplayObject> PointerInput::locate(double x, double y) {
    position_ = {x, y};
    // Comes before the search because the dragged object may itself be under the pointer, and
    // moving it can change the target.
    follow();
    return targetAt(position_)->shared();
}

void PointerInput::send(DisplayObject& target, const char* type, bool bubbles) {
    MouseEvent event(type, bubbles, position_.x, position_.y, down_);
    const Point local = target.globalToLocal(position_);
    event.localX = local.x;
    event.localY = local.y;
    target.dispatchEvent(event);
}

void PointerInput::hover(const std::shared_ptr<DisplayObject>& target) {
    auto old = std::static_pointer_cast<DisplayObject>(over_.lock());
    if (old == target) return;
    // Recorded before any event goes out, so a pointer event raised inside a listener is compared
    // with the new target.
    over_ = target;
    // Both chains are taken before any listener runs, so the events follow the tree as it stood.
    const auto entered = chainOf(target.get());
    if (old && old->attached()) {
        const auto left = chainOf(old.get());
        send(*old, EventType::MOUSE_OUT, true);
        // Only nodes outside the other chain get rolls. Going from A to B, both children of P, A
        // rolls out and B rolls over, while P and its parents hear neither. Roll-outs run from the
        // inside out, roll-overs from the outside in.
        for (auto& o : left) {
            if (!inChain(entered, o.get())) send(*o, EventType::ROLL_OUT, false);
        }
        send(*target, EventType::MOUSE_OVER, true);
        for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
            if (!inChain(left, it->get())) send(**it, EventType::ROLL_OVER, false);
        }
        return;
    }
    // With no old target still on the stage, the whole new chain rolls over.
    send(*target, EventType::MOUSE_OVER, true);
    for (auto it = entered.rbegin(); it != entered.rend(); ++it)
        send(**it, EventType::ROLL_OVER, false);
}

void PointerInput::down(double x, double y) {
    down_ = true;
    auto target = locate(x, y);
    hover(target);
    pressed_ = target;
    send(*target, EventType::MOUSE_DOWN, true);
}

void PointerInput::up(double x, double y) {
    down_ = false;
    auto target = locate(x, y);
    hover(target);
    auto pressed = pressed_.lock();
    // Cleared before listeners run, so one press gives at most one click.
    pressed_.reset();
    send(*target, EventType::MOUSE_UP, true);
    // The MOUSE_UP listeners may have removed the target, so attachment is checked after them.
    if (pressed == target && target->attached()) send(*target, EventType::CLICK, true);
}

void PointerInput::move(double x, double y) {
    auto target = locate(x, y);
    hover(target);
    send(*target, EventType::MOUSE_MOVE, true);
}

Sprite* PointerInput::dragged() const {
    // The cast holds because setDragged() stores nothing but sprites.
    return static_cast<Sprite*>(dragged_.lock().get());
}

void PointerInput::setDragged(Sprite* sprite, bool lockCenter) {
    dragged_.reset();
    if (!sprite) return;
    dragged_ = sprite->weak_from_this();
    dragOffset_ = {};
    if (lockCenter) {
        follow();
        return;
    }
    const Point at = sprite->parent() ? sprite->parent()->globalToLocal(position_) : position_;
    // Keeps the grip: a sprite at x 100 taken at 130 has offset -30, so a pointer at 150 puts it
    // at 120.
    dragOffset_ = {sprite->x - at.x, sprite->y - at.y};
}

void PointerInput::follow() {
    auto held = dragged_.lock();
    if (!held) return;
    auto* sprite = static_cast<Sprite*>(held.get());
    const Point at = sprite->parent() ? sprite->parent()->globalToLocal(position_) : position_;
    sprite->x = at.x + dragOffset_.x;
    sprite->y = at.y + dragOffset_.y;
}

} // namespace rt
