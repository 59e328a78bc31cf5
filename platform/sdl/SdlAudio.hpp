#pragma once
// The SDL_mixer sound system: library sounds synthesized on a worker thread, kept once each within a
// budget, and played on 32 mixing channels (MixerSounds). What it found is said once on standard error;
// without an audio device it falls back to SDL's dummy driver, so the game runs the same, silently.

#include "platform/sdl/MixerSounds.hpp"
#include "runtime/library/LibraryLimits.hpp"
#include "runtime/services/Sound.hpp"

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

    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when not even the dummy driver opened: every play then gives no channel.
    bool isOpen() const { return sounds_ != nullptr; }
    bool usesDummyDriver() const { return dummy_; }

    std::shared_ptr<SoundChannel> play(const SoundDef& sound, double startMs, int loops,
                                       const SoundTransform& transform) override;
    void stopAll() override;
    // Starts the plays whose samples the worker has made since; the frame loop calls it in every gap.
    void deliverReady();

private:
    bool dummy_ = false;
    std::unique_ptr<MixerSounds> sounds_;
};

} // namespace rt
