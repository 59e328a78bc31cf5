#pragma once
// A pending change of the device orientation; listeners may cancel it with preventDefault().

#include "runtime/Event.hpp"

#include <string>

namespace rt {

namespace Orientation {
inline constexpr const char* DEFAULT = "default";
inline constexpr const char* ROTATED_LEFT = "rotatedLeft";
inline constexpr const char* ROTATED_RIGHT = "rotatedRight";
inline constexpr const char* UPSIDE_DOWN = "upsideDown";
} // namespace Orientation

namespace EventType {
inline constexpr const char* ORIENTATION_CHANGING = "orientationChanging";
} // namespace EventType

class OrientationEvent : public Event {
public:
    OrientationEvent(std::string before, std::string after)
        : Event(EventType::ORIENTATION_CHANGING), beforeOrientation(std::move(before)),
          afterOrientation(std::move(after)) {}
    std::string beforeOrientation, afterOrientation;
};

} // namespace rt
