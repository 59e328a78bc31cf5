#pragma once
// The mixing channels of SDL_mixer, opened by SdlAudio: each plays a view into samples it is handed.

#include "platform/sdl/MixerDevice.hpp"

#include <array>

struct Mix_Chunk;

namespace rt {

class SdlMixer : public MixerDevice {
public:
    SdlMixer(); // allocates the channels of an open mixer
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    bool busy(int channel) const override;
    bool start(int channel, const std::shared_ptr<const StereoSamples>& samples, std::size_t fromFrame,
               int passes, const SoundTransform& transform) override;
    void halt(int channel) override;
    void haltAll() override;
    void apply(int channel, const SoundTransform& transform) override;

    // Mixer volume (0..128) for a volume of any size: volumes above 1 are limited softly to full scale.
    static int mixerVolume(double volume);

private:
    std::array<Mix_Chunk*, CHANNELS> chunks_{}; // what each channel plays: views, the samples are not theirs
};

} // namespace rt
