#pragma once
// The SDL_mixer sound system: library sounds synthesized once each, played on 32 mixing channels.
// What it found is said once on standard error; without an audio device it falls back to SDL's dummy
// driver, so the game runs the same, silently.

#include "platform/sdl/SdlChannel.hpp"
#include "runtime/services/Sound.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace rt {

class SdlAudio : public SoundSystem {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = SdlMixerSlots::COUNT;

    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when not even the dummy driver opened: every play then gives no channel.
    bool isOpen() const { return slots_->open; }
    bool usesDummyDriver() const { return dummy_; }

    std::shared_ptr<SoundChannel> play(const SoundDef& sound, double startMs, int loops,
                                       const SoundTransform& transform) override;
    void stopAll() override;

private:
    // Interleaved stereo samples in the device format.
    const std::vector<std::int16_t>& samples(const SoundDef& sound);

    std::shared_ptr<SdlMixerSlots> slots_ = std::make_shared<SdlMixerSlots>();
    bool dummy_ = false;
    std::uint64_t nextSerial_ = 0;
    std::map<std::string, std::vector<std::int16_t>> cache_;
    std::array<Mix_Chunk*, CHANNELS> chunks_{}; // what each mixing channel plays (a view into the cache)
    std::array<std::weak_ptr<SdlChannel>, CHANNELS> playing_;
};

} // namespace rt
