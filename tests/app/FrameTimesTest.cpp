// The paint report names the worst frame with what it made on the spot, whatever came after it.

#include "app/FrameTimes.hpp"

#include <gtest/gtest.h>

namespace {

TEST(FrameTimes, TheWorstFrameIsNamedWithItsWork) {
    app::FrameTimes times;
    times.add(1, 0.001, 2, 0);
    times.add(2, 0.009, 3, 1); // the worst
    times.add(3, 0.004, 0, 4);
    const std::string report = times.report();
    EXPECT_NE(report.find("worst 9.00 ms (frame 2: 3 rasters made, 1 halos composed)"), std::string::npos)
        << report;
}

} // namespace
