/*
 * Lets stop(), playing() and transform changes reach SDL_mixer only while the shared slot is open
 * and carries this start's serial. Once the slot holds another serial, this object leaves the
 * channel alone, though setSoundTransform() still records the value.
 */
#include "platform/sdl/SdlChannel.hpp"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace rt {

SdlChannel::SdlChannel(std::shared_ptr<SdlMixerSlots> slots, int channel, std::uint64_t serial,
                       Playback playback, SoundTransform transform)
    : slots_(std::move(slots)), channel_(channel), serial_(serial), playback_(playback),
      transform_(transform) {}

bool SdlChannel::ours() const {
    return slots_->open && slots_->serial[channel_] == serial_;
}

void SdlChannel::stop() {
    if (playback_.stopped()) return;
    playback_.stop();
    if (ours()) Mix_HaltChannel(channel_);
}

bool SdlChannel::playing() const {
    return !playback_.stopped() && ours() && Mix_Playing(channel_) != 0;
}

void SdlChannel::setSoundTransform(const SoundTransform& transform) {
    transform_ = transform;
    if (!playback_.stopped() && ours()) apply(channel_, transform_);
}

int SdlChannel::mixerVolume(double volume) {
    // Written this way round, the test also sends NaN to 0.
    if (!(volume > 0)) return 0;
    // Linear up to the knee, then a smooth bend that approaches full scale and never passes it: a sound
    // asked for at 1.8 is loud, not distorted.
    constexpr double knee = 0.8;
    // At 0.5 the result is 64 of 128; at 1.0, g is about 0.952 and the result 122; at 1.8 it
    // rounds to 128.
    double g = volume <= knee ? volume : knee + (1 - knee) * std::tanh((volume - knee) / (1 - knee));
    return std::clamp(static_cast<int>(std::lround(g * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

void SdlChannel::apply(int channel, const SoundTransform& transform) {
    Mix_Volume(channel, mixerVolume(transform.volume));
    double pan = std::isfinite(transform.pan) ? std::clamp(transform.pan, -1.0, 1.0) : 0.0;
    // One side stays full while the other falls: pan 0.5 gives left 128 and right 255.
    auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 - pan)));
    auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 + pan)));
    Mix_SetPanning(channel, left, right);
}

} // namespace rt
