#pragma once
// Where the stage pointer lies in an object's space, kept while the pointer and the place, scale and
// rotation of the object and of each of its ancestors stay exactly as they were: the hand cursor asks
// on every frame, and the answer is the same numbers the full transform would give again.

#include "runtime/Geometry.hpp"

#include <vector>

namespace rt {
class DisplayObject;
}

namespace cw {

class PointerSpace {
public:
    rt::Point toLocal(const rt::DisplayObject& space, rt::Point stagePoint);

private:
    struct Link {
        const rt::DisplayObject* object;
        double x, y, scaleX, scaleY, rotation;
    };
    static Link linkOf(const rt::DisplayObject& object);
    bool holds(const rt::DisplayObject& space, rt::Point stagePoint) const;
    std::vector<Link> chain_{}; // the space, then its ancestors up to the topmost; empty: nothing kept
    rt::Point from_{}, at_{};
};

} // namespace cw
