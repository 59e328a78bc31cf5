/*
 * Checks a sound service that records play requests and works out position, end and free channels
 * from the shared virtual clock. The fixture puts that clock in a known state, and tests then move
 * time by whole ticks between a play and the readings on its channel. The last test covers
 * installing the headless services as a set and reaching the same recorders through both handles.
 */
#include "platform/headless/HeadlessServices.hpp"
#include "runtime/Clock.hpp"
#include "runtime/library/Symbol.hpp"
#include "runtime/services/Services.hpp"

#include <gtest/gtest.h>

namespace {

class HeadlessSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is shared by the whole process, so time left by an earlier test has to be
        // cleared before a sound takes its start from it.
        rt::Clock::shared().reset();
        rt::Clock::shared().setMode(rt::Clock::Mode::Virtual);
        rt::Clock::shared().beginTick();
    }
    // Virtual time moves only with ticks: 40 ms each.
    static void advance(int ms) {
        // Rounds up to whole ticks: 200 gives five, while 50 would give two and move the clock by
        // 80 ms.
        for (int t = 0; t < ms; t += 40)
            rt::Clock::shared().beginTick();
    }
    static rt::SoundDef sound(const char* name, double ms) {
        rt::SoundDef d;
        d.name = name;
        d.durationMs = ms;
        return d;
    }
    rt::HeadlessSound audio;
};

TEST_F(HeadlessSoundTest, RecordsEveryPlayWithVolumeAboveOneUnclamped) {
    auto ch = audio.play(sound("music", 1000), 120, 9999, {1.8, -0.5});
    ASSERT_NE(ch, nullptr);
    ASSERT_EQ(audio.plays().size(), 1u);
    const auto& p = audio.plays()[0];
    EXPECT_EQ(p.sound, "music");
    EXPECT_EQ(p.startMs, 120);
    EXPECT_EQ(p.loops, 9999);
    EXPECT_DOUBLE_EQ(p.volume, 1.8);
    EXPECT_DOUBLE_EQ(p.pan, -0.5);
    EXPECT_TRUE(p.granted);
    EXPECT_DOUBLE_EQ(ch->soundTransform().volume, 1.8);
    ch->setSoundTransform({2.5, 0});
    EXPECT_DOUBLE_EQ(ch->soundTransform().volume, 2.5);

    // A refused play is recorded as well, so plays() lists requests and granted tells which of
    // them got a channel.
    EXPECT_EQ(audio.play(sound("short", 200), 200, 0, {}), nullptr) << "nothing left after the start";
    EXPECT_FALSE(audio.plays().back().granted);
}

// Position and end of a 200 ms sound for each repeat count, read every tick.
TEST_F(HeadlessSoundTest, PositionFollowsTheVirtualClockAndRepeatCount) {
    struct Case {
        double startMs;
        int loops;
        std::vector<double> positions; // at 0, 40, 80 ... ms
        int endsAfterMs;
    };
    // The loop count is the number of passes, with 0 and 1 both meaning one. Every pass begins at
    // the start offset: from 120 in a 200 ms sound a pass lasts 80 ms, so three end after 240. A
    // pass boundary reads 200, not the start.
    const Case cases[] = {
        {0, 0, {0, 40, 80, 120, 160, 200, 200}, 200},
        {0, 1, {0, 40, 80, 120, 160, 200, 200}, 200},
        {0, 2, {0, 40, 80, 120, 160, 200, 40, 80, 120, 160, 200, 200}, 400},
        {120, 3, {120, 160, 200, 160, 200, 160, 200, 200}, 240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.startMs << " loops " << c.loops);
        auto ch = audio.play(sound("s", 200), c.startMs, c.loops, {});
        ASSERT_NE(ch, nullptr);
        for (std::size_t i = 0; i < c.positions.size(); ++i) {
            int at = static_cast<int>(i) * 40;
            EXPECT_DOUBLE_EQ(ch->position(), c.positions[i]) << "at " << at << " ms";
            EXPECT_EQ(ch->playing(), at < c.endsAfterMs) << "at " << at << " ms";
            // The clock runs on from case to case without a reset, so positions have to count from
            // each channel's own play.
            advance(40);
        }
    }
}

TEST_F(HeadlessSoundTest, StopFreezesThePositionAndFreesTheChannel) {
    auto ch = audio.play(sound("s", 1000), 0, 0, {});
    advance(80);
    ch->stop();
    advance(200);
    EXPECT_FALSE(ch->playing());
    EXPECT_DOUBLE_EQ(ch->position(), 80);
    EXPECT_EQ(audio.activeChannels(), 0);
    ch->stop(); // twice: nothing more
    EXPECT_DOUBLE_EQ(ch->position(), 80);
}

TEST_F(HeadlessSoundTest, ThirtyTwoChannelsThenNoneUntilOneEnds) {
    std::vector<std::shared_ptr<rt::SoundChannel>> held;
    for (int i = 0; i < rt::HeadlessSound::CHANNELS; ++i)
        held.push_back(audio.play(sound("long", 1000), 0, 0, {}));
    for (const auto& c : held)
        ASSERT_NE(c, nullptr);
    // All the long sounds began on this same tick, so none can have ended and the pool is full.
    EXPECT_EQ(audio.play(sound("short", 40), 0, 0, {}), nullptr);
    EXPECT_FALSE(audio.plays().back().granted);

    held.clear(); // letting go of a channel does not silence it
    EXPECT_EQ(audio.play(sound("short", 40), 0, 0, {}), nullptr);

    // This is 25 ticks, exactly the length of the long sounds, so a channel is free again at the
    // very instant its sound ends.
    advance(1000); // all ran out
    EXPECT_NE(audio.play(sound("short", 40), 0, 0, {}), nullptr);
}

TEST_F(HeadlessSoundTest, StopAllStopsEveryChannel) {
    auto a = audio.play(sound("a", 1000), 0, 9999, {});
    auto b = audio.play(sound("b", 1000), 0, 0, {});
    advance(40);
    audio.stopAll();
    EXPECT_FALSE(a->playing());
    EXPECT_FALSE(b->playing());
    EXPECT_EQ(audio.activeChannels(), 0);
    EXPECT_EQ(audio.stopAllCount(), 1);
}

// A looping sound checks "position is not 0" to leave a running loop alone; it must never read 0 again
// once running, even exactly at a loop boundary.
TEST_F(HeadlessSoundTest, RunningLoopNeverReadsItsStartAgain) {
    auto ch = audio.play(sound("loop", 200), 0, 9999, {});
    EXPECT_EQ(ch->position(), 0);
    // Every fifth reading (200, 400 and so on) falls exactly on a loop boundary, where a plain
    // remainder would give 0.
    for (int t = 40; t <= 2000; t += 40) {
        advance(40);
        EXPECT_GT(ch->position(), 0) << "at " << t << " ms";
    }
}

// A long run keeps the latest plays in full and only counts the older ones, per sound too.
TEST_F(HeadlessSoundTest, KeepsTheLatestPlaysAndCountsEveryOne) {
    const std::size_t extra = 5;
    // The start time doubles as the play's index. From index 1 on it is not before the end of the
    // 1 ms sound, so those plays get no channel, but they are still kept and counted.
    for (std::size_t i = 0; i < rt::HeadlessSound::KEPT_PLAYS + extra; ++i)
        audio.play(sound(i % 2 ? "odd" : "even", 1), static_cast<double>(i), 0, {});
    audio.play(sound("last", 1), 0, 0, {});
    const std::size_t total = rt::HeadlessSound::KEPT_PLAYS + extra + 1;

    ASSERT_EQ(audio.plays().size(), rt::HeadlessSound::KEPT_PLAYS);
    // Six plays more than the limit were made, so indexes 0 to 5 are gone and the oldest one kept
    // is 6.
    EXPECT_EQ(audio.plays().front().startMs, double(extra + 1)) << "the oldest plays went first";
    EXPECT_EQ(audio.plays().back().sound, "last");
    EXPECT_EQ(audio.playCount(), total);
    EXPECT_EQ(audio.playCount("even") + audio.playCount("odd"), total - 1);
    // Half of the alternating plays, rounded up because index 0 is even: 7 plays would give 4 even
    // ones.
    EXPECT_EQ(audio.playCount("even"), (total - 1 + 1) / 2);
    EXPECT_EQ(audio.playCount("never"), 0u);

    audio.clear();
    EXPECT_TRUE(audio.plays().empty());
    EXPECT_EQ(audio.playCount(), 0u);
    EXPECT_EQ(audio.playCount("last"), 0u);
}

TEST_F(HeadlessSoundTest, InstallHandsBackTheInstalledRecorders) {
    auto h = rt::installHeadlessServices();
    auto& s = rt::services();
    EXPECT_EQ(s.sound.get(), h.sound.get());
    EXPECT_EQ(s.navigator.get(), h.navigator.get());
    EXPECT_EQ(s.dialog.get(), h.dialog.get());
    EXPECT_EQ(s.analytics.get(), h.analytics.get());
    EXPECT_EQ(s.cursor.get(), h.cursor.get());

    s.analytics->trackScreen("UA-1", "Glamworks");
    h.analytics->setAvailable(false);
    s.analytics->trackScreen("UA-1", "Glamworks1");
    // Switching availability off through one handle affects calls made through the other; the
    // second view is then only counted, not recorded.
    EXPECT_EQ(h.analytics->views(), (std::vector<rt::HeadlessAnalytics::View>{{"UA-1", "Glamworks"}}));
    EXPECT_EQ(h.analytics->callsWhileUnavailable(), 1);
    // The services are global, so an empty set replaces the recorders before other tests run.
    rt::installServices({});
}

} // namespace
