#pragma once
// What the sound channels ask of a mixer with a fixed set of mixing channels: SDL_mixer in a window, a
// recording stand-in in tests. Called on the frame loop's thread only.

#include "runtime/services/Sound.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

// Interleaved stereo samples in the device format.
using StereoSamples = std::vector<std::int16_t>;

class MixerDevice {
public:
    static constexpr int CHANNELS = 32;
    static constexpr int OUTPUT_CHANNELS = 2;

    virtual ~MixerDevice() = default;
    // Whether the mixing channel is still sounding what it was last given.
    virtual bool busy(int channel) const = 0;
    // Plays samples from frame `fromFrame` to their end, `passes` times over, with the transform's volume
    // and pan. The caller keeps the samples alive while the channel is busy. False when the mixer refused.
    virtual bool start(int channel, const std::shared_ptr<const StereoSamples>& samples,
                       std::size_t fromFrame, int passes, const SoundTransform& transform) = 0;
    virtual void halt(int channel) = 0;
    virtual void haltAll() = 0;
    virtual void apply(int channel, const SoundTransform& transform) = 0;
};

} // namespace rt
