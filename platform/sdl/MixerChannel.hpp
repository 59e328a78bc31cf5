#pragma once
// One playback on a mixing channel. The mixer reuses channels, so the channel acts only while its mixing
// channel still holds this start; afterwards stop and transform changes do nothing. A start whose
// samples are still being made, or whose device is still opening, waits on its mixing channel: it counts
// as playing, a transform change is kept for when it starts, and a stop drops it.

#include "platform/sdl/MixerDevice.hpp"
#include "runtime/services/Playback.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace rt {

// A start that waits for its samples or its device.
struct PendingStart {
    std::string key;       // the samples it waits for
    std::size_t fromFrame; // where in them it starts
    int passes;
    Playback playback; // as the game sees it: a start the game counts as over by then is dropped
    SoundTransform transform;
};

// What each mixing channel holds now; shared with the channels so that they outlive the mixer safely.
struct MixerSlots {
    MixerDevice* device = nullptr; // null while the device opens
    bool closed = false;           // the mixer is gone
    std::array<std::uint64_t, MixerDevice::CHANNELS> serial{};
    std::array<std::optional<PendingStart>, MixerDevice::CHANNELS> pending;
};

class MixerChannel : public SoundChannel {
public:
    MixerChannel(std::shared_ptr<MixerSlots> slots, int channel, std::uint64_t serial, Playback playback,
                 SoundTransform transform);

    void stop() override;
    double position() const override { return playback_.position(); }
    SoundTransform soundTransform() const override { return transform_; }
    void setSoundTransform(const SoundTransform& transform) override;
    bool playing() const override;

private:
    bool ours() const;

    std::shared_ptr<MixerSlots> slots_;
    int channel_;
    std::uint64_t serial_;
    Playback playback_;
    SoundTransform transform_;
};

} // namespace rt
