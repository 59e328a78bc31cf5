#include "app/SoundTracker.hpp"
#include "platform/headless/HeadlessSound.hpp"
#include "runtime/Clock.hpp"
#include "runtime/library/Symbol.hpp"

#include <gtest/gtest.h>

namespace {

rt::SoundDef sound(const char* name, double ms) {
    rt::SoundDef d;
    d.name = name;
    d.durationMs = ms;
    return d;
}

// Over a long run the channels that ended are let go as new ones come; those still sounding stay
// known, whenever they started.
TEST(SoundTracker, ALongRunStillKnowsWhatSoundsNow) {
    rt::Clock::shared().reset();
    rt::Clock::shared().setMode(rt::Clock::Mode::Virtual);
    rt::Clock::shared().beginTick();
    app::SoundTracker tracker(std::make_shared<rt::HeadlessSound>());
    auto music = tracker.play(sound("music", 1000), 0, 9999, {0.5, 0});
    for (int i = 0; i < 1000; ++i) {
        tracker.play(sound("click", 40), 0, 0, {});
        rt::Clock::shared().beginTick();
    }
    tracker.play(sound("laugh", 400), 0, 0, {});
    EXPECT_EQ(tracker.playingNames(), (std::vector<std::string>{"music", "laugh"}));
    EXPECT_EQ(tracker.volume("music"), 0.5);
    EXPECT_FALSE(tracker.playing("click"));
}

} // namespace
