#pragma once
// One playback on a mixing channel. The mixer reuses channels, so the channel acts only while the
// mixing channel still plays this start; afterwards stop and transform changes do nothing.

#include "runtime/services/Playback.hpp"
#include "runtime/services/Sound.hpp"

#include <array>
#include <cstdint>
#include <memory>

namespace rt {

// Which start each mixing channel plays now; shared with the channels so that they outlive the mixer safely.
struct SdlMixerSlots {
    static constexpr int COUNT = 32;
    bool open = false;
    std::array<std::uint64_t, COUNT> serial{};
};

class SdlChannel : public SoundChannel {
public:
    SdlChannel(std::shared_ptr<SdlMixerSlots> slots, int channel, std::uint64_t serial, Playback playback,
               SoundTransform transform);

    void stop() override;
    double position() const override { return playback_.position(); }
    SoundTransform soundTransform() const override { return transform_; }
    void setSoundTransform(const SoundTransform& transform) override;
    bool playing() const override;

    // Mixer volume (0..128) for a volume of any size: volumes above 1 are limited softly to full scale.
    static int mixerVolume(double volume);
    // Applies volume and pan to a mixing channel.
    static void apply(int channel, const SoundTransform& transform);

private:
    bool ours() const;

    std::shared_ptr<SdlMixerSlots> slots_;
    int channel_;
    std::uint64_t serial_;
    Playback playback_;
    SoundTransform transform_;
};

} // namespace rt
