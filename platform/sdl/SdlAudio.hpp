#pragma once
// The SDL_mixer sound system: library sounds synthesized on a worker thread, kept once each within a
// budget, and played on 32 mixing channels (MixerSounds). The device opens off the frame loop
// (AudioOpening): plays asked meanwhile wait on their channels and start once it is open. What it found
// is said once on standard error; without an audio device it falls back to SDL's dummy driver, so the
// game runs the same, silently; a device that has not answered within OPEN_BOUND leaves it silent.

#include "platform/sdl/AudioOpening.hpp"
#include "platform/sdl/MixerSounds.hpp"
#include "runtime/library/LibraryLimits.hpp"
#include "runtime/services/Sound.hpp"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace rt {

class SdlAudio : public SoundSystem {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = MixerDevice::CHANNELS;
    // Samples kept for sounds not playing at most: all of one library's sounds, at their longest.
    static constexpr std::size_t KEPT_BYTES =
        static_cast<std::size_t>(limits::kAllSoundsMs / 1000 * SAMPLE_RATE) * MixerDevice::OUTPUT_CHANNELS *
        sizeof(std::int16_t);
    // How long the device may take to open before the run goes on without sound.
    static constexpr std::chrono::milliseconds OPEN_BOUND{2000};
    // How long the device may take to close at the run's end.
    static constexpr std::chrono::milliseconds CLOSE_BOUND{1000};

    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False once no device opened, not even the dummy driver's: every play then gives no channel.
    bool isOpen() const { return sounds_ != nullptr; }
    bool usesDummyDriver() const { return dummy_; }
    // Waits up to `bound` for the device to open or fail (tests: the frame loop never waits for it).
    void waitForDevice(std::chrono::milliseconds bound);

    std::shared_ptr<SoundChannel> play(const SoundDef& sound, double startMs, int loops,
                                       const SoundTransform& transform) override;
    void stopAll() override;
    // Halts every sound and closes the device, waiting up to CLOSE_BOUND: false when the device has not
    // closed by then, and the program may only end at once (SDL's audio is still the closing's). Playing
    // is silent afterwards.
    bool closeInTime();
    // Takes the device once it opened, and starts the plays whose samples the worker has made since; the
    // frame loop calls it in every gap.
    void deliverReady();

private:
    // Takes the opening's outcome once it has one, or gives up past OPEN_BOUND.
    void settle();
    void attachDevice();
    void fallBack(const std::string& why);
    // Halts every sound and lets go of the opening: true when a device is open and is to be closed.
    bool release();

    std::unique_ptr<AudioOpening> opening_;
    std::chrono::steady_clock::time_point openingSince_;
    bool deviceOpen_ = false;
    bool dummy_ = false;
    std::unique_ptr<MixerSounds> sounds_;
};

} // namespace rt
