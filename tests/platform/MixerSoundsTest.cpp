#include "platform/sdl/MixerSounds.hpp"
#include "runtime/Clock.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

using rt::MixerDevice;
using rt::SoundTransform;
using rt::StereoSamples;

constexpr int RATE = 1000; // one frame a millisecond

// What the mixer was told; shared with the test, as the sound system owns the device.
struct MixerLog {
    struct Start {
        int channel;
        std::weak_ptr<const StereoSamples> samples;
        std::size_t fromFrame;
        int passes;
        SoundTransform transform;
    };
    std::vector<Start> starts;
    std::array<bool, MixerDevice::CHANNELS> busy{};
};

class FakeMixer : public MixerDevice {
public:
    explicit FakeMixer(std::shared_ptr<MixerLog> log) : log_(std::move(log)) {}
    bool busy(int channel) const override { return log_->busy[channel]; }
    bool start(int channel, const std::shared_ptr<const StereoSamples>& samples, std::size_t fromFrame,
               int passes, const SoundTransform& transform) override {
        log_->starts.push_back({channel, samples, fromFrame, passes, transform});
        log_->busy[channel] = true;
        return true;
    }
    void halt(int channel) override { log_->busy[channel] = false; }
    void haltAll() override { log_->busy.fill(false); }
    void apply(int, const SoundTransform&) override {}

private:
    std::shared_ptr<MixerLog> log_;
};

// Samples are made only once the gate opens (or a stop is asked for); it notes what it made, in order.
struct Gate {
    std::mutex mutex;
    std::condition_variable_any opened;
    bool open = false;
    std::vector<std::string> made;
    std::atomic<int> entered = 0;
    std::atomic<bool> sawStop = false;

    void release() {
        std::lock_guard lock(mutex);
        open = true;
        opened.notify_all();
    }
    rt::SampleWorker::Make maker() {
        return [this](const rt::SoundDef& sound, std::stop_token stop) {
            ++entered;
            std::unique_lock lock(mutex);
            opened.wait(lock, stop, [&] { return open; });
            if (stop.stop_requested()) sawStop = true;
            made.push_back(sound.name);
            return StereoSamples(static_cast<std::size_t>(sound.durationMs) * MixerDevice::OUTPUT_CHANNELS,
                                 1);
        };
    }
    std::size_t count(const std::string& name) {
        std::lock_guard lock(mutex);
        return std::count(made.begin(), made.end(), name);
    }
};

rt::SoundDef sound(const char* name, double ms) {
    rt::SoundDef d;
    d.name = name;
    d.durationMs = ms;
    return d;
}

bool eventually(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::size_t bytes(double ms) {
    return static_cast<std::size_t>(ms) * MixerDevice::OUTPUT_CHANNELS * sizeof(std::int16_t);
}

// The sound system on a fake mixer, its samples made behind a gate; the mixer given at once, or later
// by attach() (a device that opens off the frame loop).
struct Rig {
    explicit Rig(std::size_t budget = std::size_t(1) << 30, bool deviceLater = false)
        : sounds(std::make_unique<rt::MixerSounds>(deviceLater ? nullptr : std::make_unique<FakeMixer>(log),
                                                   RATE, gate.maker(), budget)) {
        rt::Clock::shared().reset();
        rt::Clock::shared().setMode(rt::Clock::Mode::Virtual);
    }
    void attach() { sounds->attach(std::make_unique<FakeMixer>(log)); }
    // Delivers until the samples kept come to `total` bytes. A total, not an amount since the call: a
    // play delivers what is ready itself, so samples made before it may have arrived already.
    void deliverUntilKept(std::size_t total) {
        ASSERT_TRUE(eventually([&] {
            sounds->deliverReady();
            return sounds->keptBytes() >= total;
        }));
    }
    // Delivers until the mixer has been told of n starts.
    void deliverUntilStarts(std::size_t n) {
        ASSERT_TRUE(eventually([&] {
            sounds->deliverReady();
            return log->starts.size() == n;
        }));
    }

    std::shared_ptr<MixerLog> log = std::make_shared<MixerLog>();
    Gate gate;
    std::unique_ptr<rt::MixerSounds> sounds; // last: gone before the gate it makes samples through
};

// A start asked before its samples exist waits on its channel, counted as playing; the calls made
// meanwhile decide how it starts once they arrive, or whether it starts at all.
TEST(MixerSounds, AStartWaitingForItsSamplesTakesTheCallsMadeMeanwhile) {
    struct Case {
        const char* what;
        double startMs;
        int loops;
        std::function<void(rt::SoundChannel&)> meanwhile;
        bool starts;
        SoundTransform startsWith{0.7, -0.5};
    };
    const Case cases[] = {
        {"nothing", 0, 0, [](rt::SoundChannel&) {}, true},
        {"two volume changes, the last one wins",
         0,
         0,
         [](rt::SoundChannel& c) {
             c.setSoundTransform({0.2, 0});
             c.setSoundTransform({0.4, 0.5});
         },
         true,
         {0.4, 0.5}},
        {"a loop keeps its repeats", 0, 9999, [](rt::SoundChannel&) {}, true},
        {"an offset start", 120, 3, [](rt::SoundChannel&) {}, true},
        {"stopped", 0, 0, [](rt::SoundChannel& c) { c.stop(); }, false},
        {"a volume change, then stopped", 0, 9999,
         [](rt::SoundChannel& c) {
             c.setSoundTransform({0.2, 0});
             c.stop();
         },
         false},
        {"its time run out on the clock", 0, 2,
         [](rt::SoundChannel&) {
             for (int t = 0; t < 11; ++t) // 440 ms of a sound twice 200 ms long
                 rt::Clock::shared().beginTick();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        auto channel = rig.sounds->play(sound("whistle", 200), c.startMs, c.loops, {0.7, -0.5});
        ASSERT_NE(channel, nullptr);
        EXPECT_TRUE(channel->playing()) << "a waiting start plays as far as the game can tell";
        c.meanwhile(*channel);
        rig.sounds->deliverReady();
        EXPECT_TRUE(rig.log->starts.empty());

        rig.gate.release();
        rig.deliverUntilKept(bytes(200));
        ASSERT_EQ(rig.log->starts.size(), c.starts ? 1u : 0u);
        EXPECT_EQ(channel->playing(), c.starts);
        if (!c.starts) continue;
        const auto& s = rig.log->starts[0];
        EXPECT_EQ(s.channel, 0);
        EXPECT_EQ(s.fromFrame, static_cast<std::size_t>(c.startMs));
        EXPECT_EQ(s.passes, rt::Playback::passes(c.loops));
        EXPECT_DOUBLE_EQ(s.transform.volume, c.startsWith.volume);
        EXPECT_DOUBLE_EQ(s.transform.pan, c.startsWith.pan);
    }
}

// Until the device opens every start waits on its channel, its samples made or not, and takes the calls
// made meanwhile; samples waited for are kept whatever the budget. The device's arrival starts them.
TEST(MixerSounds, StartsAskedBeforeTheDeviceOpensWaitForIt) {
    Rig rig(bytes(50), true);
    rig.gate.release();
    auto first = rig.sounds->play(sound("chime", 100), 0, 0, {0.5, 0});
    auto stopped = rig.sounds->play(sound("chime", 100), 0, 0, {});
    rig.deliverUntilKept(bytes(100));
    auto kept = rig.sounds->play(sound("chime", 100), 20, 0, {});
    auto late = rig.sounds->play(sound("buzz", 10), 0, 0, {});
    rig.deliverUntilKept(bytes(110));
    for (const auto& c : {first, stopped, kept, late}) {
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->playing()) << "a start waiting for the device plays as far as the game can tell";
    }
    EXPECT_EQ(rig.sounds->keptBytes(), bytes(110)) << "samples waited for are kept past the budget";
    first->setSoundTransform({0.9, -1});
    stopped->stop();
    rig.sounds->deliverReady();
    rt::Clock::shared().beginTick(); // 40 ms: past the 10 ms buzz, within the chimes

    rig.attach();
    ASSERT_EQ(rig.log->starts.size(), 2u) << "the stopped chime and the run-out buzz are not heard";
    EXPECT_EQ(rig.log->starts[0].channel, 0);
    EXPECT_DOUBLE_EQ(rig.log->starts[0].transform.volume, 0.9);
    EXPECT_EQ(rig.log->starts[1].channel, 2);
    EXPECT_EQ(rig.log->starts[1].fromFrame, 20u);
    EXPECT_TRUE(first->playing());
    EXPECT_FALSE(stopped->playing());
    EXPECT_FALSE(late->playing());
    EXPECT_EQ(rig.gate.count("chime"), 1u);
}

TEST(MixerSounds, OneMakingServesEveryWaitingStartAndLaterStartsAreImmediate) {
    Rig rig;
    auto first = rig.sounds->play(sound("bell", 100), 0, 0, {});
    auto second = rig.sounds->play(sound("bell", 100), 0, 0, {});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    rig.gate.release();
    rig.deliverUntilStarts(2);
    EXPECT_EQ(rig.log->starts[0].channel, 0);
    EXPECT_EQ(rig.log->starts[1].channel, 1);

    auto third = rig.sounds->play(sound("bell", 100), 0, 0, {});
    ASSERT_EQ(rig.log->starts.size(), 3u) << "kept samples start at once";
    EXPECT_EQ(rig.log->starts[2].channel, 2);
    EXPECT_EQ(rig.gate.count("bell"), 1u);
    // A start past the end is refused before anything is made.
    EXPECT_EQ(rig.sounds->play(sound("gong", 100), 100, 0, {}), nullptr);
}

TEST(MixerSounds, WaitingStartsHoldTheirChannelsUntilStopAllDropsThem) {
    Rig rig;
    std::vector<std::shared_ptr<rt::SoundChannel>> held;
    for (int i = 0; i < MixerDevice::CHANNELS; ++i) {
        held.push_back(rig.sounds->play(sound("drum", 50), 0, 0, {}));
        ASSERT_NE(held.back(), nullptr) << i;
    }
    held.resize(1); // a start whose channel nobody keeps still waits
    EXPECT_EQ(rig.sounds->play(sound("drum", 50), 0, 0, {}), nullptr);
    rig.sounds->stopAll();
    EXPECT_FALSE(held[0]->playing());
    rig.gate.release();
    rig.deliverUntilKept(bytes(50));
    EXPECT_TRUE(rig.log->starts.empty());
    ASSERT_NE(rig.sounds->play(sound("drum", 50), 0, 0, {}), nullptr);
    EXPECT_EQ(rig.log->starts.at(0).channel, 0);
}

TEST(MixerSounds, ShorterSoundsAreMadeFirst) {
    Rig rig;
    rig.sounds->play(sound("first", 300), 0, 0, {});
    ASSERT_TRUE(eventually([&] { return rig.gate.entered == 1; })); // being made while the others are asked
    rig.sounds->play(sound("music", 5000), 0, 0, {});
    rig.sounds->play(sound("click", 20), 0, 0, {});
    rig.gate.release();
    rig.deliverUntilStarts(3);
    std::lock_guard lock(rig.gate.mutex);
    EXPECT_EQ(rig.gate.made, (std::vector<std::string>{"first", "click", "music"}));
}

TEST(MixerSounds, ShutdownWithWorkWaitingStopsTheMakingAndJoins) {
    Rig rig;
    auto waiting = rig.sounds->play(sound("long", 1000), 0, 9999, {});
    rig.sounds->play(sound("longer", 2000), 0, 0, {});
    rig.sounds->play(sound("longest", 3000), 0, 0, {});
    ASSERT_TRUE(eventually([&] { return rig.gate.entered == 1; }));
    rig.sounds.reset(); // the gate never opens: only the stop ends the making
    EXPECT_TRUE(rig.gate.sawStop);
    EXPECT_EQ(rig.gate.entered, 1) << "sounds still queued are not made";
    EXPECT_TRUE(rig.log->starts.empty());
    // The game may still hold a channel: it outlives the mixer quietly.
    EXPECT_FALSE(waiting->playing());
    waiting->setSoundTransform({0.5, 0});
    waiting->stop();
}

TEST(MixerSounds, KeptSamplesStayWithinTheBudgetAndASoundingOneIsNeverLetGo) {
    Rig rig(2 * bytes(100));
    rig.gate.release();
    auto music = rig.sounds->play(sound("music", 100), 0, 9999, {});
    rig.deliverUntilStarts(1);
    const auto musicSamples = rig.log->starts[0].samples;
    std::size_t starts = 1;
    for (const char* effect : {"a", "b", "c"}) {
        rig.sounds->play(sound(effect, 100), 0, 0, {});
        rig.deliverUntilStarts(++starts);
        rig.log->busy[rig.log->starts.back().channel] = false; // the effect ran out
    }
    EXPECT_LE(rig.sounds->keptBytes(), 2 * bytes(100));
    EXPECT_FALSE(musicSamples.expired()) << "the looping music's samples were let go while it plays";
    EXPECT_TRUE(music->playing());
    // An effect let go is made again when next played.
    rig.sounds->play(sound("a", 100), 0, 0, {});
    rig.deliverUntilStarts(++starts);
    EXPECT_EQ(rig.gate.count("a"), 2u);
}

} // namespace
