/*
 * Answers from the last conversion when the point and the whole parent chain match the stored copy
 * bit for bit, and otherwise converts afresh and stores both anew. Only one result is held, so
 * asking for two spaces in turn converts each time.
 */
#include "episode/kit/PointerSpace.hpp"

#include "runtime/DisplayObject.hpp"
#include "runtime/DisplayObjectContainer.hpp"

namespace cw {

using rt::sameBits;

PointerSpace::Link PointerSpace::linkOf(const rt::DisplayObject& o) {
    return {&o, o.x, o.y, o.scaleX, o.scaleY, o.rotation};
}

bool PointerSpace::holds(const rt::DisplayObject& space, rt::Point stagePoint) const {
    if (chain_.empty() || !sameBits(stagePoint, from_)) return false;
    std::size_t i = 0;
    for (const rt::DisplayObject* o = &space; o; o = o->parent(), ++i) {
        // A new ancestor on top runs past the stored chain here; a removed one leaves it
        // unfinished, which the final count catches.
        if (i == chain_.size()) return false;
        const Link& l = chain_[i];
        if (l.object != o || !sameBits(l.x, o->x) || !sameBits(l.y, o->y) || !sameBits(l.scaleX, o->scaleX) ||
            !sameBits(l.scaleY, o->scaleY) || !sameBits(l.rotation, o->rotation))
            return false;
    }
    return i == chain_.size();
}

rt::Point PointerSpace::toLocal(const rt::DisplayObject& space, rt::Point stagePoint) {
    if (holds(space, stagePoint)) return at_;
    at_ = space.globalToLocal(stagePoint);
    from_ = stagePoint;
    chain_.clear();
    for (const rt::DisplayObject* o = &space; o; o = o->parent())
        chain_.push_back(linkOf(*o));
    return at_;
}

} // namespace cw
