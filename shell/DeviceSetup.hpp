#pragma once
// The host's device rules, kept apart from the display list so they can be checked on their own.

#include "runtime/Geometry.hpp"

#include <string>

namespace shell {

// The host's clip rectangle for a screen resolution: screens beyond 1920 by 1080 let more through.
rt::Rect clipRectForScreen(int screenWidth, int screenHeight);

// Whether an orientation change may go ahead: a device held sideways (stage wider than high, rotated
// left or right) may turn to the other side, but never to the default orientation or upside down.
bool orientationChangeAllowed(double stageWidth, double stageHeight, const std::string& current,
                              const std::string& after);

// Whether the processor architecture takes the orientation guard.
bool isArmProcessor(const std::string& cpu);

} // namespace shell
