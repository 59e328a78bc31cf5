// The kit's name binding (operations, counters and flags that clips reach by name, and the per-asker
// operations found by an asker's suffix) and its named frame timers, on the synthetic bubble level.

#include "KitTestEpisode.hpp"

#include "runtime/Diagnostics.hpp"

#include <vector>

namespace kittest {
namespace {

// Drives the running bubble level by name, as its clips do, and steps its frame timers one stage
// tick at a time. The set-up starts the episode, so each test begins on a fresh level with no
// frames played. Calls, counters and flags are looked up in the level's name table, and a name
// nobody answers is reported as a problem, which `reported` collects so that a test can count it.
// Timers are added, started and then moved on only by `ticks`, so the expected frames are plain
// counts from the start call.
class NamesAndTimers : public KitFixture {
protected:
    void SetUp() override {
        // An override replaces the fixture's own set-up, so that has to be called by hand, ahead
        // of starting an episode.
        KitFixture::SetUp();
        start(bubbleEpisode());
    }
    // Looked up afresh on each call, and throws if the running level is of another class.
    KitBubbleLevel& lvl() const { return level<KitBubbleLevel>(); }
    // Runs `body` and returns the problems it reported instead of failing on them.
    template <class F> std::vector<std::string> reported(F body) {
        std::vector<std::string> problems;
        // The handler is swapped only around `body`; putting the previous one back lets later
        // problems in the same test go where they went before.
        auto previous = rt::setProblemHandler([&](const std::string& m) { problems.push_back(m); });
        body();
        rt::setProblemHandler(previous);
        return problems;
    }
};

TEST_F(NamesAndTimers, CallsReachTheBoundOperationBeforeTheAskersOwn) {
    ticks(14); // the heroine's wish is posted, its bubble not yet open
    auto& heroine = lvl().asker("H");
    ASSERT_TRUE(heroine.isWaiting());
    EXPECT_TRUE(lvl().call("actHintH")) << "the kit's actHint for the asker whose suffix ends the name";
    EXPECT_TRUE(heroine.open());
    EXPECT_TRUE(lvl().call("resetPeraH"));
    EXPECT_FALSE(heroine.open());
    EXPECT_EQ(clipOf("bubbleH").currentFrame(), 1) << "its bubble closed";

    int bound = 0;
    lvl().names().bind("actHintM", [&] { ++bound; });
    EXPECT_TRUE(lvl().call("actHintM"));
    EXPECT_EQ(bound, 1) << "a bound name wins over the asker's operation";
    EXPECT_FALSE(lvl().asker("M").open());
    // Asking runs nothing: `bound` is still 1 here, and the next call makes it 2.
    EXPECT_TRUE(lvl().answers("actHintM"));
    EXPECT_TRUE(lvl().answers("RufoReaction")) << "an asker's tick, by the name its row gives";
    EXPECT_FALSE(lvl().answers("actHintX"));

    cw::ClipTarget& asClips = lvl(); // the door the clip steps use
    EXPECT_TRUE(asClips.callByName("actHintM"));
    EXPECT_EQ(bound, 2);

    // An unknown name does two things: the call returns false, and one problem carrying the name
    // is reported.
    const auto problems = reported([&] { EXPECT_FALSE(lvl().call("noSuchOperation")); });
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("noSuchOperation"), std::string::npos);
}

TEST_F(NamesAndTimers, TickAndCleanUpNamesRunTheAskersTheyNameOnly) {
    ticks(15);
    auto& heroine = lvl().asker("H");
    auto& brother = lvl().asker("M");
    const int heroineBefore = heroine.waitingTime();
    const int brotherBefore = brother.waitingTime();
    // Called directly with no tick between, so the one step of waiting comes from this call and
    // not from the level's own frame.
    EXPECT_TRUE(lvl().call("BabyReaction"));
    EXPECT_EQ(heroine.waitingTime(), heroineBefore + 1);
    EXPECT_EQ(brother.waitingTime(), brotherBefore);
    EXPECT_TRUE(lvl().call("stopNuviLoopSounds"));
}

TEST_F(NamesAndTimers, CountersAreSharedByNameAndFlagsTestedByName) {
    auto& names = lvl().names();
    int field = 3;
    // Binds the variable itself, so it must outlive every use of the name.
    names.bindCounter("field", field);
    ++*lvl().counter("field");
    EXPECT_EQ(field, 4) << "a bound field is the counter itself";

    int& shared = lvl().sharedCount("loopCnt");
    shared = 7;
    EXPECT_EQ(&lvl().sharedCount("loopCnt"), &shared) << "the same count each time it is named";
    EXPECT_EQ(*lvl().counter("loopCnt"), 7);

    bool on = false;
    // The flag is a test run at each asking, which is why changing `on` shows without binding
    // again.
    names.bindFlag("on", [&] { return on; });
    EXPECT_FALSE(lvl().flag("on"));
    on = true;
    EXPECT_TRUE(lvl().flag("on"));

    cw::ClipTarget& asClips = lvl();
    EXPECT_EQ(asClips.counterByName("loopCnt"), &shared);
    EXPECT_TRUE(asClips.testByName("on"));

    // A missing counter gives a null pointer and a missing flag reads false, with one problem for
    // each.
    const auto problems = reported([&] {
        EXPECT_EQ(lvl().counter("none"), nullptr);
        EXPECT_FALSE(lvl().flag("none"));
    });
    EXPECT_EQ(problems.size(), 2u);
}

// A timer's settings against the frame its action runs on (0: never within 30 frames).
struct TimerCase {
    const char* what;
    int length;
    int sharedStart; // -1: the timer's own count
    // True: the count must equal the length; false: reaching or passing it is enough.
    bool exactly;
    bool keepsCount;
    int firesOnFrame;
    int countAfter; // the count once it has run out (or after 30 frames)
};

// The fixture already is a gtest Test, so only the parameter interface is added; each case gets a
// level of its own.
class TimerCases : public NamesAndTimers, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerCases, RunsOutOnItsFrame) {
    const auto& c = GetParam();
    int& shared = lvl().sharedCount("loopCnt");
    // Where the start is -1 the timer is never tied to this count, so the value goes unread.
    shared = c.sharedStart;
    int firedOn = 0, frame = 0;
    auto& timer = lvl().addTimer("t", c.length, [&] { firedOn = frame; });
    if (c.sharedStart >= 0) timer.countingIn(shared);
    if (c.exactly) timer.exactly();
    if (c.keepsCount) timer.keepsCount();
    lvl().startTimer("t");
    // The action copies `frame` as it stands during the tick, so counting from 1 leaves 0 free to
    // mean "never fired".
    for (frame = 1; frame <= 30 && !firedOn; ++frame)
        ticks(1);
    EXPECT_EQ(firedOn, c.firesOnFrame) << c.what;
    EXPECT_EQ(timer.count(), c.countAfter) << c.what;
    EXPECT_EQ(lvl().timerRuns("t"), c.firesOnFrame == 0) << c.what;
}

// Starting does not clear a shared count: from 4 with length 10 it reads 5 on frame 1 and 10 on
// frame 6. From 12 it reads 13 on frame 1, past the length, so "at least" fires there while
// "exactly" counts on to 12 + 30 = 42.
INSTANTIATE_TEST_SUITE_P(
    Kit, TimerCases,
    ::testing::Values(
        TimerCase{"own count", 10, -1, false, false, 10, 0},
        TimerCase{"a shared count goes on from where it stands", 10, 4, false, false, 6, 0},
        TimerCase{"at least: a count past the length runs out at once", 10, 12, false, false, 1, 0},
        TimerCase{"exactly: a count past the length never runs out", 10, 12, true, false, 0, 42},
        TimerCase{"the count is kept when asked", 5, 0, false, true, 5, 5}));

TEST_F(NamesAndTimers, TimersRunInTheOrderMadeWithTheirStepsAndMayRestartThemselves) {
    int& shared = lvl().sharedCount("loopCntH");
    std::vector<std::string> log;
    int rounds = 0;
    lvl()
        .addTimer("first", 4,
                  [&] {
                      log.push_back("first");
                      // Restarting from inside the action must survive the timer's own running
                      // out; the second round then counts from 0, with its step on frame 6 and its
                      // end on frame 8.
                      if (++rounds < 2) lvl().startTimer("first");
                  })
        .countingIn(shared)
        .at(2, [&] { log.push_back("first@2"); });
    lvl().addTimer("second", 3, [&] { log.push_back("second"); });
    lvl().startTimer("first");
    lvl().startTimer("second");
    ticks(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first@2", "second"}));
    ticks(1);
    EXPECT_EQ(log.back(), "first");
    EXPECT_EQ(shared, 0);
    ticks(4);
    EXPECT_EQ(log, (std::vector<std::string>{"first@2", "second", "first", "first@2", "first"}));
    ticks(10);
    EXPECT_EQ(log.size(), 5u) << "stopped after its second round";
    // It ran out on frame 3, so this stops a timer that is already idle.
    lvl().stopTimer("second");

    const auto problems = reported([&] { lvl().startTimer("none"); });
    EXPECT_EQ(problems.size(), 1u);
}

TEST_F(NamesAndTimers, AHoldReadsAsItsFlagAndALengthMayBeDecidedEachFrame) {
    cw::TimerHold none;
    none.start();
    EXPECT_FALSE(none) << "a hold on no timer starts nothing";
    int length = 10;
    int fired = 0;
    // The length function takes the place of the 0 given here. After four frames the count is 4 of
    // 10; with the length cut to 5, the fifth frame ends it.
    cw::TimerHold isCan1 = lvl().addTimer("isCan1", 0, [&] { ++fired; }).lengthFrom([&] { return length; });
    isCan1.start();
    EXPECT_TRUE(isCan1);
    ticks(4);
    length = 5; // the level's condition changed on the way
    ticks(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(isCan1);
}

TEST_F(NamesAndTimers, ATimerMayWaitOnTheScene) {
    bool holds = false;
    int firedOn = 0, frame = 0;
    // Numbers the frames before each tick, so an action that fires records the frame it ran in.
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            ticks(1);
        }
    };
    // Counts only while its test holds: three frames of it, spread over more.
    auto& talk =
        lvl().addTimer("talkPlaysThrice", 3, [&] { firedOn = frame; }).countsWhile([&] { return holds; });
    talk.start();
    run(5);
    EXPECT_EQ(talk.count(), 0);
    holds = true;
    run(2);
    holds = false;
    run(4);
    EXPECT_EQ(talk.count(), 2) << "a frame without the test leaves the count as it stands";
    holds = true;
    run(1);
    // Frames 6 and 7 count, 8 to 11 do not, and frame 12 brings the third.
    EXPECT_EQ(firedOn, 12);

    // At least its length, then the first frame its end test holds; the count goes on meanwhile.
    bool back = false;
    firedOn = 0;
    frame = 0;
    int& shared = lvl().sharedCount("loopCnt");
    shared = 0;
    // Length 4 is passed on frame 4, but the end test holds it open; the count reaches 6 and is
    // cleared when the timer ends on frame 7.
    auto& walk = lvl().addTimer("nuviBack", 4, [&] { firedOn = frame; }).countingIn(shared).endsWhen([&] {
        return back;
    });
    walk.start();
    run(6);
    EXPECT_EQ(shared, 6);
    EXPECT_EQ(firedOn, 0);
    back = true;
    run(1);
    EXPECT_EQ(firedOn, 7);
    EXPECT_EQ(shared, 0);

    // A wait with several outcomes: its step reads the count and stops it.
    std::vector<int> seen;
    // With no length to reach there is no action to run, hence the null; only the step can end it.
    auto& scene = lvl().addTimer("scene", cw::FrameTimer::UNTIL_STOPPED, nullptr);
    // The step runs after the frame is counted, so it first sees 1, and stopping at 3 keeps a
    // fourth call from coming.
    scene.every([&] {
        seen.push_back(scene.count());
        if (scene.count() == 3) lvl().stopTimer("scene");
    });
    scene.start();
    ticks(10);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

} // namespace
} // namespace kittest
