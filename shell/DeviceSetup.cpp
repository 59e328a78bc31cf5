/*
 * Answers three device questions from plain numbers and strings, without keeping state.
 */
#include "shell/DeviceSetup.hpp"

#include "runtime/services/OrientationEvent.hpp"

namespace shell {

rt::Rect clipRectForScreen(int screenWidth, int screenHeight) {
    // Either side beyond its limit is enough: 2000 by 1000 gives 1440 by 1080, while exactly 1920
    // by 1080 still gives 800 by 480.
    if (screenWidth > 1920 || screenHeight > 1080) return {0, 0, 1440, 1080};
    return {0, 0, 800, 480};
}

bool orientationChangeAllowed(double stageWidth, double stageHeight, const std::string& current,
                              const std::string& after) {
    const bool sideways =
        current == rt::Orientation::ROTATED_LEFT || current == rt::Orientation::ROTATED_RIGHT;
    if (stageWidth <= stageHeight || !sideways) return true;
    return after != rt::Orientation::DEFAULT && after != rt::Orientation::UPSIDE_DOWN;
}

bool isArmProcessor(const std::string& cpu) {
    return cpu == "ARM";
}

} // namespace shell
