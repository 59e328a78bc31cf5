/*
 * Turns an instance into a point on the stage, tells what a press there would reach, and sends the
 * pointer events. The point comes from the visible bounds alone, so something else may lie over
 * it; coveredBy and tappable put that question to the stage's hit test.
 */
#include "app/autoplay/Aim.hpp"

#include "app/InputEvent.hpp"
#include "app/InstancePath.hpp"

#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/InteractiveObject.hpp"
#include "runtime/Stage.hpp"

namespace app::autoplay {
namespace {

// A node counts as inside itself; a null node, as when the hit test finds nothing, is inside
// nothing.
bool within(const rt::DisplayObject* node, const rt::DisplayObject& ancestor) {
    for (; node; node = node->parent())
        if (node == &ancestor) return true;
    return false;
}

// Whether the object would itself be a pointer target somewhere: shown, taking input, and not inside a
// container that keeps its children from it.
bool takesInput(const rt::DisplayObject& object) {
    const rt::InteractiveObject* io = rt::asInteractive(&object);
    if (!io || !io->mouseEnabled || !object.effectivelyVisible()) return false;
    for (auto* p = object.parent(); p; p = p->parent())
        if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(p); c && !c->mouseChildren)
            return false;
    return true;
}

} // namespace

std::optional<rt::Point> aimAt(const rt::DisplayObject& object) {
    const rt::Rect b = visibleStageBounds(object);
    if (b.empty()) return std::nullopt;
    return rt::Point{b.x + b.width / 2, b.y + b.height / 2};
}

std::optional<rt::Point> aimAcross(const rt::DisplayObject& object, int step, int steps) {
    const rt::Rect b = visibleStageBounds(object);
    if (b.empty()) return std::nullopt;
    // Dividing by steps + 1 keeps the point off both edges: with 3 steps and a width of 80, steps
    // 0, 1 and 2 land 20, 40 and 60 from the left.
    return rt::Point{b.x + b.width * (step + 1) / (steps + 1), b.y + b.height / 2};
}

std::string coveredBy(const rt::DisplayObject& object, rt::Point p) {
    // Empty here means that the object takes no input, not that a press reaches it; tappable
    // returns false for the same object.
    if (!takesInput(object)) return {};
    const rt::DisplayObject* hit = rt::Stage::current().hitTarget(p.x, p.y);
    if (within(hit, object)) return {};
    return hit ? hit->path() : "nothing";
}

bool tappable(const rt::DisplayObject& object, rt::Point p) {
    return takesInput(object) && within(rt::Stage::current().hitTarget(p.x, p.y), object);
}

void tapAt(rt::Point p) {
    deliver(InputEvent::down(p.x, p.y));
    deliver(InputEvent::up(p.x, p.y));
}

void pressAt(rt::Point p) {
    deliver(InputEvent::down(p.x, p.y));
}
void releaseAt(rt::Point p) {
    deliver(InputEvent::up(p.x, p.y));
}
void moveTo(rt::Point p) {
    deliver(InputEvent::move(p.x, p.y));
}

} // namespace app::autoplay
