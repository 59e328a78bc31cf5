#pragma once
// Where the automatic player puts the pointer: the middle of an instance's visible stage bounds, as a
// finger would. Taps go through app::deliver, the window's own input path.

#include "runtime/Geometry.hpp"

#include <optional>
#include <string>

namespace rt {
class DisplayObject;
}

namespace app::autoplay {

// The middle of the instance's bounds on the 800 by 480 stage; none when nothing of it is there.
std::optional<rt::Point> aimAt(const rt::DisplayObject& object);
// A point inside the instance, `step` of `steps` along its middle line from left to right.
std::optional<rt::Point> aimAcross(const rt::DisplayObject& object, int step, int steps);

// Whether a press at `p` reaches `object`: empty when it does, or when the object takes no pointer input
// itself (a drop zone, tested by its bounds); else what the press reaches instead.
std::string coveredBy(const rt::DisplayObject& object, rt::Point p);

// Whether a press at `p` reaches the object itself (it takes input and nothing covers it there).
bool tappable(const rt::DisplayObject& object, rt::Point p);

void tapAt(rt::Point p);
void pressAt(rt::Point p);
void releaseAt(rt::Point p);
void moveTo(rt::Point p);

} // namespace app::autoplay
