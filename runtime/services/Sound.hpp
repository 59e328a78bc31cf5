#pragma once
// Sound playback from library sounds: channels with repeat counts and a volume transform.

#include "runtime/Fwd.hpp"

#include <memory>
#include <string>

namespace rt {

struct SoundTransform {
    double volume = 1; // handed over unclamped; the audio layer limits what it gives the mixer
    double pan = 0;
};

class SoundChannel {
public:
    virtual ~SoundChannel() = default;
    virtual void stop() = 0;
    virtual double position() const = 0; // milliseconds played
    virtual SoundTransform soundTransform() const = 0;
    virtual void setSoundTransform(const SoundTransform& transform) = 0;
    virtual bool playing() const = 0;
};

class SoundSystem {
public:
    virtual ~SoundSystem() = default;
    // Null when no channel is free (or the sound is unknown).
    virtual std::shared_ptr<SoundChannel> play(const SoundDef& sound, double startMs, int loops,
                                               const SoundTransform& transform) = 0;
    virtual void stopAll() = 0;
};

} // namespace rt
