#include "app/StopSignals.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <unistd.h>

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

// Both watches, the window's thread and the headless run's timer: a main thread held past the bound (a
// native question box, a call that never returns) does not keep the program from ending with 128 + the
// signal; its line names what held it, the loop or what came after.
TEST_F(StopSignalsDeathTest, AHeldMainThreadEndsWithinTheBoundAfterTheSignal) {
    for (auto watch : {app::endWithinAfterStop, app::endWithinAfterStopByTimer}) {
        for (bool loopEnded : {false, true})
            EXPECT_EXIT(
                {
                    defaultDispositions();
                    app::catchStopSignals();
                    watch(std::chrono::milliseconds(100));
                    app::frameLoopStarts();
                    if (loopEnded) app::frameLoopEnded();
                    std::raise(SIGTERM);
                    std::this_thread::sleep_for(std::chrono::seconds(20));
                    std::exit(0);
                },
                ::testing::ExitedWithCode(128 + SIGTERM),
                loopEnded ? "the run did not end in time after its frame loop"
                          : "the frame loop did not end in time");
    }
}

// A handler leaves errno as it found it, whatever the calls it made left there (the question's process
// a handler kills may be gone already): the code the signal interrupted may be about to read it.
TEST_F(StopSignalsDeathTest, AHandlerLeavesErrnoAsItFoundIt) {
    EXPECT_EXIT(
        {
            defaultDispositions();
            app::catchStopSignals();
            app::frameLoopStarts();
            app::releaseOnStop([] { ::close(-1); }); // fails with EBADF
            errno = ENOTTY;
            std::raise(SIGINT);
            std::exit(errno == ENOTTY ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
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
