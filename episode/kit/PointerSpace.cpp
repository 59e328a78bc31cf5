#include "episode/kit/PointerSpace.hpp"

#include "runtime/DisplayObject.hpp"
#include "runtime/DisplayObjectContainer.hpp"

#include <bit>
#include <cstdint>

namespace cw {

namespace {

// Bit for bit: -0 and 0 compare equal yet may not give the same numbers.
bool same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

} // namespace

PointerSpace::Link PointerSpace::linkOf(const rt::DisplayObject& o) {
    return {&o, o.x, o.y, o.scaleX, o.scaleY, o.rotation};
}

bool PointerSpace::holds(const rt::DisplayObject& space, rt::Point stagePoint) const {
    if (chain_.empty() || !same(stagePoint.x, from_.x) || !same(stagePoint.y, from_.y)) return false;
    std::size_t i = 0;
    for (const rt::DisplayObject* o = &space; o; o = o->parent(), ++i) {
        if (i == chain_.size()) return false;
        const Link& l = chain_[i];
        if (l.object != o || !same(l.x, o->x) || !same(l.y, o->y) || !same(l.scaleX, o->scaleX) ||
            !same(l.scaleY, o->scaleY) || !same(l.rotation, o->rotation))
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
