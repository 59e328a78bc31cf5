/*
 * Steers one started sound through slots shared with the mixer. Each start stamps its mixing
 * channel with a serial, and a handle whose serial no longer matches leaves the channel alone.
 */
#include "platform/sdl/MixerChannel.hpp"

namespace rt {

MixerChannel::MixerChannel(std::shared_ptr<MixerSlots> slots, int channel, std::uint64_t serial,
                           Playback playback, SoundTransform transform)
    : slots_(std::move(slots)), channel_(channel), serial_(serial), playback_(playback),
      transform_(transform) {}

bool MixerChannel::ours() const {
    return !slots_->closed && slots_->serial[channel_] == serial_;
}

void MixerChannel::stop() {
    if (playback_.stopped()) return;
    playback_.stop();
    if (!ours()) return;
    // A start still waiting has nothing sounding on the device, so dropping it is enough. The
    // device is halted only for a start already handed over.
    if (auto& pending = slots_->pending[channel_])
        pending.reset();
    else if (slots_->device)
        slots_->device->halt(channel_);
}

bool MixerChannel::playing() const {
    return !playback_.stopped() && ours() &&
           (slots_->pending[channel_] || (slots_->device && slots_->device->busy(channel_)));
}

void MixerChannel::setSoundTransform(const SoundTransform& transform) {
    transform_ = transform;
    if (playback_.stopped() || !ours()) return;
    if (auto& pending = slots_->pending[channel_])
        pending->transform = transform;
    else if (slots_->device)
        slots_->device->apply(channel_, transform);
}

} // namespace rt
