/*
 * Answers questions that depend on an object's place in the display tree, and sends events along
 * its ancestors. Parent links are followed upward to find the stage, the path and the combined
 * matrix; bounds and hit tests use such matrices to carry boxes and points between spaces. Shape
 * tests then go down through the children. Results are worked out on each call from the current
 * properties, so a move or a new parent shows at once.
 */
#include "runtime/DisplayObject.hpp"

#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/EventSnapshot.hpp"
#include "runtime/Stage.hpp"

namespace rt {

namespace {
std::uint64_t instanceSerial = 0;
}

DisplayObject::DisplayObject() : name("instance" + std::to_string(++instanceSerial)) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::resetInstanceSerial() {
    instanceSerial = 0;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_)
        o = o->parent_;
    // Only the topmost ancestor is tested, so a detached subtree gives null.
    return o->isStage_ ? static_cast<Stage*>(const_cast<DisplayObject*>(o)) : nullptr;
}

std::string DisplayObject::path() const {
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* o = this; o; o = o->parent_)
        chain.push_back(o);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '.';
        out += (*it)->isStage_ ? std::string("stage") : (*it)->name;
    }
    return out;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = localMatrix();
    // Each parent's matrix goes on the left, so a point passes through the innermost transform
    // first. With x = 10 in a parent at x = 100, both unscaled, local 0 lands at 110.
    for (const DisplayObject* p = parent_; p; p = p->parent_)
        m = p->localMatrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point p) const {
    return concatenatedMatrix().apply(p);
}
Point DisplayObject::globalToLocal(Point p) const {
    return concatenatedMatrix().inverted().apply(p);
}

double DisplayObject::mouseX() const {
    return globalToLocal(Stage::current().pointer()).x;
}
double DisplayObject::mouseY() const {
    return globalToLocal(Stage::current().pointer()).y;
}

Rect DisplayObject::boundsIn(const Matrix& toSpace) const {
    // The clip rectangle is in local space, so the content is measured and cut there before
    // mapping. Cutting after a rotation would compare boxes in different spaces.
    if (scrollRect) return toSpace.apply(contentBoundsIn(Matrix{}).intersected(*scrollRect));
    return contentBoundsIn(toSpace);
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    Matrix m = concatenatedMatrix();
    if (space) m = space->concatenatedMatrix().inverted() * m;
    return boundsIn(m);
}

double DisplayObject::width() const {
    // Measured after this object's own scale and rotation: an unclipped box 100 wide with scaleX 2
    // gives 200.
    return boundsIn(localMatrix()).width;
}
double DisplayObject::height() const {
    return boundsIn(localMatrix()).height;
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    if (!shapeFlag) return getBounds().contains(stageX, stageY);
    return shapeContainsLocal(globalToLocal({stageX, stageY}), false);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds().intersects(other.getBounds());
}

bool DisplayObject::shapeContainsLocal(Point local, bool visibleOnly) const {
    if (visibleOnly && !visible) return false;
    // Tested before the own shape and the children, so a point outside the clip misses the whole
    // subtree.
    if (scrollRect && !scrollRect->contains(local.x, local.y)) return false;
    if (ownShapeContainsLocal(local)) return true;
    if (const DisplayObjectContainer* c = asContainer()) {
        for (auto it = c->children().rbegin(); it != c->children().rend(); ++it) {
            // The point is taken from this object's space into the child's, one level at a time,
            // so no stage matrix is needed.
            if ((*it)->shapeContainsLocal((*it)->localMatrix().inverted().apply(local), visibleOnly))
                return true;
        }
    }
    return false;
}

bool DisplayObject::effectivelyVisible() const {
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (!o->visible) return false;
    }
    return true;
}

bool DisplayObject::dispatchEvent(Event& event) {
    ReusedRoom<DisplayObjectPtr> room;
    std::vector<DisplayObjectPtr>& chain = room.items; // target first, then each ancestor up to the root
    std::size_t depth = 1;
    for (const DisplayObject* p = parent_; p; p = p->parent_)
        ++depth;
    chain.reserve(depth); // room taken by an outer dispatch: one allocation, not one each time it doubles
    auto self = selfPtr();
    chain.push_back(std::static_pointer_cast<DisplayObject>(self));
    for (DisplayObject* p = parent_; p; p = p->parent_) {
        auto held = std::static_pointer_cast<DisplayObject>(p->selfPtr());
        chain.push_back(std::move(held));
    }
    event.setDispatchState(self, this, EventPhase::AtTarget);
    // Listeners are gathered for all phases before the first one runs, so a listener that moves an
    // object to another parent does not alter this dispatch's path.
    Snapshot snapshot;
    const std::string& type = event.type();
    // Runs from the root down and stops before the target at index 0: a chain of 3 visits 2, then
    // 1.
    for (std::size_t i = chain.size(); i-- > 1;)
        chain[i]->collect(type, EventPhase::Capturing, snapshot);
    chain[0]->collect(type, EventPhase::AtTarget, snapshot);
    if (event.bubbles()) {
        for (std::size_t i = 1; i < chain.size(); ++i)
            chain[i]->collect(type, EventPhase::Bubbling, snapshot);
    }
    return run(snapshot, event);
}

void DisplayObject::onAttachChanged(bool attached) {
    const char* type = attached ? EventType::ADDED_TO_STAGE : EventType::REMOVED_FROM_STAGE;
    if (!hasEventListener(type)) return;
    Event event(type);
    // The base version is named to bypass the override above: no ancestor chain is walked, so
    // ancestors are not told through capture or bubbling.
    EventDispatcher::dispatchEvent(event);
}

} // namespace rt
