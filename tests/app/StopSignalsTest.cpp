#include "app/StopSignals.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace {

// A stop signal is process-wide for good, so each case runs in a child of its own.
using StopSignalsDeathTest = ::testing::Test;

// The window's watch: a main thread held past the bound (a native question box) does not keep the
// program from ending with 128 + the signal.
TEST_F(StopSignalsDeathTest, AHeldMainThreadEndsWithinTheBoundAfterTheSignal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            app::catchStopSignals();
            app::endWithinAfterStop(std::chrono::milliseconds(100));
            std::raise(SIGTERM);
            std::this_thread::sleep_for(std::chrono::seconds(20));
            std::exit(0);
        },
        ::testing::ExitedWithCode(128 + SIGTERM), "the frame loop did not end in time");
}

// Without the watch a caught signal only waits to be seen; one ignored at the start stays ignored.
TEST_F(StopSignalsDeathTest, ASignalIsNotedForTheLoopAndAnIgnoredOneStaysIgnored) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::signal(SIGHUP, SIG_IGN);
            app::catchStopSignals();
            std::raise(SIGHUP);
            const bool hupIgnored = app::stopSignal() == 0;
            std::raise(SIGINT);
            std::exit(hupIgnored && app::stopSignal() == SIGINT ? app::stoppedBy(app::stopSignal()) : 1);
        },
        ::testing::ExitedWithCode(128 + SIGINT), "cradlewee: stopped by SIGINT");
}

} // namespace
