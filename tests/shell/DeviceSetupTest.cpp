/*
 * Checks two decisions of the device set-up through tables of cases: which clip rectangle a screen
 * resolution gets, and whether a change of orientation may go ahead. Both functions work from
 * their arguments, so no host or stage is built. A failing row prints its inputs.
 */
#include "shell/DeviceSetup.hpp"
#include "runtime/services/OrientationEvent.hpp"

#include <gtest/gtest.h>

namespace {

TEST(DeviceSetup, ClipRectangleFollowsTheScreenResolution) {
    struct Case {
        int width, height;
        rt::Rect clip;
    };
    const rt::Rect small{0, 0, 800, 480}, large{0, 0, 1440, 1080};
    // 1920x1080 is the largest screen that still gets the small rectangle; one pixel more in
    // either direction, 1921x1080 or 1920x1081, selects the large one.
    const Case cases[] = {
        {800, 480, small},   {1920, 1080, small}, {1921, 1080, large},
        {1920, 1081, large}, {2560, 1440, large}, {1080, 1920, large}, // a tall screen is higher than 1080
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::clipRectForScreen(c.width, c.height), c.clip) << c.width << "x" << c.height;
}

TEST(DeviceSetup, SidewaysDeviceNeverTurnsUpright) {
    namespace O = rt::Orientation;
    struct Case {
        double stageWidth, stageHeight;
        const char *current, *after;
        bool allowed;
    };
    // A change is refused only when three things hold together: the stage is wider than high, the
    // device is now sideways, and the new orientation is upright or upside down. Turning from one
    // side to the other stays allowed.
    const Case cases[] = {
        {800, 480, O::ROTATED_LEFT, O::DEFAULT, false},
        {800, 480, O::ROTATED_LEFT, O::UPSIDE_DOWN, false},
        {800, 480, O::ROTATED_LEFT, O::ROTATED_RIGHT, true},
        {800, 480, O::ROTATED_RIGHT, O::DEFAULT, false},
        {800, 480, O::ROTATED_RIGHT, O::ROTATED_LEFT, true},
        {480, 800, O::ROTATED_LEFT, O::DEFAULT, true}, // higher than wide: no guard
        {800, 800, O::ROTATED_LEFT, O::DEFAULT, true}, // square is not wider than high
        {800, 480, O::DEFAULT, O::UPSIDE_DOWN, true},  // upright: no guard
        {800, 480, O::UPSIDE_DOWN, O::DEFAULT, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::orientationChangeAllowed(c.stageWidth, c.stageHeight, c.current, c.after), c.allowed)
            << c.stageWidth << "x" << c.stageHeight << " " << c.current << " -> " << c.after;
}

} // namespace
