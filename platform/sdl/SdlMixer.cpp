/*
 * Plays samples by wrapping them in SDL_mixer chunks that point into the caller's memory, one
 * chunk per channel. start() replaces the channel's chunk, and the destructor frees those left. No
 * reference to the samples is kept here, so the caller must hold them while the channel plays.
 */
#include "platform/sdl/SdlMixer.hpp"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace rt {

constexpr int BYTES_PER_FRAME = 2 * MixerDevice::OUTPUT_CHANNELS;

SdlMixer::SdlMixer() {
    Mix_AllocateChannels(CHANNELS);
}

SdlMixer::~SdlMixer() {
    Mix_HaltChannel(-1);
    for (Mix_Chunk*& c : chunks_) {
        if (c) Mix_FreeChunk(c); // frees the view only
        c = nullptr;
    }
}

bool SdlMixer::busy(int channel) const {
    return Mix_Playing(channel) != 0;
}

bool SdlMixer::start(int channel, const std::shared_ptr<const StereoSamples>& samples, std::size_t fromFrame,
                     int passes, const SoundTransform& transform) {
    Mix_Chunk*& chunk = chunks_[channel];
    if (chunk) Mix_FreeChunk(chunk);
    const std::size_t frames = samples->size() / OUTPUT_CHANNELS;
    // fromFrame must not exceed frames, or the length below wraps round. Starting at frame 100 of
    // 400 leaves 300, and a repeat begins at frame 100 too, since the chunk starts there.
    auto* bytes =
        reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples->data())) + fromFrame * BYTES_PER_FRAME;
    chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>((frames - fromFrame) * BYTES_PER_FRAME));
    if (!chunk) return false;
    apply(channel, transform);
    // SDL_mixer counts the repeats after the first pass: 1 pass becomes 0, while 0 passes would
    // become -1, which loops without end.
    return Mix_PlayChannel(channel, chunk, passes - 1) >= 0;
}

void SdlMixer::halt(int channel) {
    Mix_HaltChannel(channel);
}

void SdlMixer::haltAll() {
    Mix_HaltChannel(-1);
}

int SdlMixer::mixerVolume(double volume) {
    if (!(volume > 0)) return 0;
    // Linear up to the knee, then a smooth bend that approaches full scale and never passes it: a sound
    // asked for at 1.8 is loud, not distorted.
    constexpr double knee = 0.8;
    double g = volume <= knee ? volume : knee + (1 - knee) * std::tanh((volume - knee) / (1 - knee));
    return std::clamp(static_cast<int>(std::lround(g * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

void SdlMixer::apply(int channel, const SoundTransform& transform) {
    Mix_Volume(channel, mixerVolume(transform.volume));
    double pan = std::isfinite(transform.pan) ? std::clamp(transform.pan, -1.0, 1.0) : 0.0;
    // Pan -1 gives left 255 and right 0; pan 0 leaves both at 255.
    auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 - pan)));
    auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 + pan)));
    Mix_SetPanning(channel, left, right);
}

} // namespace rt
