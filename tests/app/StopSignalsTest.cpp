#include "app/StopSignals.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace {

// A stop signal is process-wide for good, so each case runs in a child of its own. The child starts
// from the default dispositions, none blocked, whatever the tests were started with (a background job of
// a shell inherits SIGINT ignored), but for those a case ignores itself.
class StopSignalsDeathTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    static void defaultDispositions() {
        for (int signal : {SIGTERM, SIGINT, SIGHUP})
            std::signal(signal, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
    }
};

// The window's watch: a main thread held past the bound (a native question box) does not keep the
// program from ending with 128 + the signal; its line names what held it, the loop or what came after.
TEST_F(StopSignalsDeathTest, AHeldMainThreadEndsWithinTheBoundAfterTheSignal) {
    EXPECT_EXIT(
        {
            defaultDispositions();
            app::catchStopSignals();
            app::endWithinAfterStop(std::chrono::milliseconds(100));
            app::frameLoopStarts();
            std::raise(SIGTERM);
            std::this_thread::sleep_for(std::chrono::seconds(20));
            std::exit(0);
        },
        ::testing::ExitedWithCode(128 + SIGTERM), "the frame loop did not end in time");
    EXPECT_EXIT(
        {
            defaultDispositions();
            app::catchStopSignals();
            app::endWithinAfterStop(std::chrono::milliseconds(100));
            app::frameLoopStarts();
            app::frameLoopEnded();
            std::raise(SIGTERM);
            std::this_thread::sleep_for(std::chrono::seconds(20));
            std::exit(0);
        },
        ::testing::ExitedWithCode(128 + SIGTERM), "the run did not end in time after its frame loop");
}

// In the loop a caught signal only waits to be seen; one ignored at the start stays ignored.
TEST_F(StopSignalsDeathTest, ASignalIsNotedForTheLoopAndAnIgnoredOneStaysIgnored) {
    EXPECT_EXIT(
        {
            defaultDispositions();
            std::signal(SIGHUP, SIG_IGN);
            app::catchStopSignals();
            app::frameLoopStarts();
            std::raise(SIGHUP);
            const bool hupIgnored = app::stopSignal() == 0;
            std::raise(SIGINT);
            std::exit(hupIgnored && app::stopSignal() == SIGINT ? app::stoppedBy(app::stopSignal()) : 1);
        },
        ::testing::ExitedWithCode(128 + SIGINT), "cradlewee: stopped by SIGINT");
}

// A second signal while the first waits to be seen ends the program at once, by that signal.
TEST_F(StopSignalsDeathTest, ASecondSignalKillsAtOnce) {
    EXPECT_EXIT(
        {
            defaultDispositions();
            app::catchStopSignals();
            app::frameLoopStarts();
            std::raise(SIGTERM);
            std::raise(SIGTERM);
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

// Before the frame loop (a file or the display waited on) the first signal ends the program there.
TEST_F(StopSignalsDeathTest, BeforeTheLoopTheFirstSignalEndsTheProgram) {
    EXPECT_EXIT(
        {
            defaultDispositions();
            app::catchStopSignals();
            std::raise(SIGINT);
            std::exit(0);
        },
        ::testing::ExitedWithCode(128 + SIGINT), "cradlewee: stopped by SIGINT");
}

} // namespace
