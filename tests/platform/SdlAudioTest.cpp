/*
 * Tests sound from samples to playing channels. synthesizeSound turns a SoundDef into 16-bit
 * samples, which are measured here by length, peak and zero crossings; mixerVolume maps a script
 * volume to the mixer's scale. SdlAudio ties them together: its device must be waited for, play
 * hands back a channel at once, and the samples reach the mixer later, through deliverReady.
 */
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlMixer.hpp"
#include "platform/sdl/SoundSynth.hpp"
#include "runtime/Clock.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace {

// Gain and frequency keep SoundDef's defaults unless a test sets them afterwards.
rt::SoundDef def(const char* name, rt::SoundKind kind, double ms, std::vector<double> notes = {}) {
    rt::SoundDef d;
    d.name = name;
    d.kind = kind;
    d.durationMs = ms;
    d.notes = std::move(notes);
    return d;
}

// Tests pick entries by index, 0 for the tone, 2 for the noise and 3 for the melody, so the order
// must stay.
const rt::SoundDef kinds[] = {
    def("tone", rt::SoundKind::Tone, 300),
    def("chirp", rt::SoundKind::Chirp, 120),
    def("noise", rt::SoundKind::Noise, 250),
    def("melody", rt::SoundKind::Melody, 900, {523, 659, 784}),
};

// The range is half-open. Widening to int before abs keeps -32768 representable as 32768.
int peak(const std::vector<std::int16_t>& pcm, std::size_t from, std::size_t to) {
    int p = 0;
    for (std::size_t i = from; i < to; ++i)
        p = std::max(p, std::abs(static_cast<int>(pcm[i])));
    return p;
}

TEST(SoundSynth, EveryKindIsAudibleOfTheRightLengthAndFadesAtBothEnds) {
    constexpr int rate = 44100;
    for (const auto& d : kinds) {
        SCOPED_TRACE(d.name);
        auto pcm = rt::synthesizeSound(d, rate);
        // For example the 300 ms tone at 44100 Hz must have exactly 13230 samples.
        ASSERT_EQ(pcm.size(), static_cast<std::size_t>(std::lround(d.durationMs * rate / 1000)));
        int top = peak(pcm, 0, pcm.size());
        EXPECT_GT(top, 0.3 * d.gain * 32767) << "too quiet";
        // The extra 1 leaves room for rounding to whole samples.
        EXPECT_LE(top, d.gain * 32767 + 1) << "louder than its gain";
        // No click at the start, at the end, or where a loop joins the end to the start.
        EXPECT_LT(std::abs(pcm.front()), 200);
        EXPECT_LT(std::abs(pcm.back()), 200);
    }
}

TEST(SoundSynth, MelodyPlaysEachNoteInItsShareAndNoiseIsRepeatable) {
    auto melody = kinds[3];
    auto pcm = rt::synthesizeSound(melody, 44100);
    // Three notes share the 900 ms evenly: 39690 samples give 13230 each.
    std::size_t third = pcm.size() / 3;
    for (int k = 0; k < 3; ++k) {
        // Count rising zero crossings in the middle of the note: about its frequency times its length.
        std::size_t from = k * third + third / 4, to = k * third + 3 * third / 4;
        int rises = 0;
        for (std::size_t i = from + 1; i < to; ++i)
            rises += pcm[i - 1] < 0 && pcm[i] >= 0;
        // For the first note, 523 Hz over the middle 6615 samples gives about 78.5 rises. The
        // window cuts the wave at no particular phase, hence the tolerance of 2.
        double expected = melody.notes[k] * (to - from) / 44100.0;
        EXPECT_NEAR(rises, expected, 2) << "note " << k;
    }
    auto noise = kinds[2];
    EXPECT_EQ(rt::synthesizeSound(noise, 44100), rt::synthesizeSound(noise, 44100));
}

TEST(SoundSynth, AStopRequestedEndsTheWorkWithNoSamples) {
    std::stop_source stop;
    stop.request_stop();
    for (const auto& d : kinds)
        EXPECT_TRUE(rt::synthesizeSound(d, 44100, stop.get_token()).empty()) << d.name;
}

// Rising zero crossings a second: a noise band's centre shows as about that many.
double crossingsPerSecond(const std::vector<std::int16_t>& pcm, int rate) {
    int rises = 0;
    for (std::size_t i = 1; i < pcm.size(); ++i)
        rises += pcm[i - 1] < 0 && pcm[i] >= 0;
    // Scales the count to one second: 400 rises in 17640 samples at 44100 Hz make 1000.
    return rises * static_cast<double>(rate) / pcm.size();
}

TEST(SoundSynth, NoiseSoundsInTheBandOfTheirFrequency) {
    constexpr int rate = 44100;
    double last = 0;
    for (double f : {250.0, 1000.0, 3000.0, 8000.0}) {
        SCOPED_TRACE(f);
        auto d = def("crash", rt::SoundKind::Noise, 400);
        d.frequency = f;
        auto pcm = rt::synthesizeSound(d, rate);
        double crossings = crossingsPerSecond(pcm, rate);
        EXPECT_GT(crossings, 0.7 * f);
        EXPECT_LT(crossings, 1.5 * f);
        // The bounds above could let neighbours come too close: 1000 Hz may measure just under
        // 1500 and 3000 Hz just over 2100. Comparing with the previous band closes that gap; on
        // the first pass last is 0.
        EXPECT_GT(crossings, 1.8 * last) << "not clearly above the band below";
        last = crossings;
        EXPECT_GT(peak(pcm, 0, pcm.size()), 0.8 * d.gain * 32767) << "a band as loud as the others";
    }
}

TEST(SdlMixerVolume, SoftLimitNeverPassesFullScale) {
    EXPECT_EQ(rt::SdlMixer::mixerVolume(0), 0);
    EXPECT_EQ(rt::SdlMixer::mixerVolume(-1), 0);
    // NaN compares false with everything, so a simple range check could let it through.
    EXPECT_EQ(rt::SdlMixer::mixerVolume(std::nan("")), 0);
    EXPECT_EQ(rt::SdlMixer::mixerVolume(0.5), 64);
    int last = 0;
    // The values rise, so each result must be at least the one before, and even 1e9 must stay
    // within 128, the mixer's full volume.
    for (double v : {0.6, 0.8, 1.0, 1.8, 3.0, 7.0, 1e9}) {
        int m = rt::SdlMixer::mixerVolume(v);
        EXPECT_GE(m, last) << v;
        EXPECT_LE(m, 128) << v;
        last = m;
    }
    // Volumes above 1 must still be heard as louder, so the curve may not already be flat at 1.0.
    EXPECT_GT(rt::SdlMixer::mixerVolume(1.8), rt::SdlMixer::mixerVolume(1.0));
}

// These machines have no sound card; an unusable driver name makes the fallback certain everywhere.
class SdlAudioTest : public ::testing::Test {
protected:
    // Must be set before an SdlAudio opens its device, as SDL reads the driver name then.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "no-such-driver", 1); }
    void SetUp() override { rt::Clock::shared().reset(); }
};

TEST_F(SdlAudioTest, FallsBackToTheDummyDriverAndPlaysEveryKind) {
    rt::SdlAudio audio;
    audio.waitForDevice(std::chrono::seconds(10));
    ASSERT_TRUE(audio.isOpen());
    EXPECT_TRUE(audio.usesDummyDriver());
    for (const auto& d : kinds) {
        auto ch = audio.play(d, 0, 0, {1.8, 0.5});
        ASSERT_NE(ch, nullptr) << d.name;
        EXPECT_TRUE(ch->playing()) << d.name;
        // Its samples are made on the worker; the frame loop's delivery hands them to the mixer.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The comma runs deliverReady on every turn before the condition is tested; without it the
        // samples would never reach the mixer and the loop would wait out its ten seconds.
        while (audio.deliverReady(), Mix_Playing(-1) == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Exactly one, which also shows that stop() freed the previous kind's mixing channel.
        EXPECT_EQ(Mix_Playing(-1), 1) << d.name;
        // The channel reports the volume asked for, not the limited one the mixer gets.
        EXPECT_DOUBLE_EQ(ch->soundTransform().volume, 1.8);
        ch->stop();
        EXPECT_FALSE(ch->playing()) << d.name;
    }
    // A start past the end leaves nothing to play.
    EXPECT_EQ(audio.play(kinds[0], 400, 0, {}), nullptr);
    EXPECT_NE(audio.play(kinds[0], 150, 2, {}), nullptr);
}

TEST_F(SdlAudioTest, ThirtyTwoChannelsThenNoneAndStopAllFreesThem) {
    rt::SdlAudio audio;
    audio.waitForDevice(std::chrono::seconds(10));
    ASSERT_TRUE(audio.isOpen());
    // Five seconds, so that no early channel runs out while the others are being started.
    auto longTone = def("long", rt::SoundKind::Tone, 5000);
    std::vector<std::shared_ptr<rt::SoundChannel>> held;
    for (int i = 0; i < rt::SdlAudio::CHANNELS; ++i) {
        held.push_back(audio.play(longTone, 0, 0, {}));
        ASSERT_NE(held.back(), nullptr) << i;
    }
    // With all channels taken, a new start is refused rather than cutting off an old one.
    EXPECT_EQ(audio.play(longTone, 0, 0, {}), nullptr);
    audio.stopAll();
    for (const auto& c : held)
        EXPECT_FALSE(c->playing());
    auto again = audio.play(longTone, 0, 0, {});
    ASSERT_NE(again, nullptr);
    // An old channel whose mixing channel now plays another start leaves it alone.
    for (const auto& c : held)
        c->stop();
    EXPECT_TRUE(again->playing());
}

} // namespace
