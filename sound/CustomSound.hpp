#pragma once
// The playable unit behind every music and effect id: one library sound with a volume factor of its
// own, a loop flag, and the one channel on which it last started. Volumes reach the audio layer
// multiplied by the factor and unclamped.

#include "runtime/Fwd.hpp"
#include "runtime/services/Sound.hpp"

#include <memory>
#include <optional>
#include <string>

namespace cw {

class CustomSound {
public:
    static constexpr int LOOP_REPEATS = 9999;

    // A null sound (the library lacks the class) plays silently: it never gets a channel.
    CustomSound(std::string soundClass, std::shared_ptr<const rt::SoundDef> sound);
    ~CustomSound(); // stops its channel: once the object is gone nothing could reach it any more
    CustomSound(const CustomSound&) = delete;
    CustomSound& operator=(const CustomSound&) = delete;

    void setCustomVolume(double v = 1);
    void setLoop(bool loop);
    // Starts at st's volume times the factor. A one-shot restarts from its beginning; a loop that is
    // already running is left as it is. `begin` is accepted and has no effect.
    void playSound(const rt::SoundTransform& st, bool begin = false);
    void stopSound();
    // Percent: only while a channel is tracked, volume becomes v x factor / 100 at once.
    void setVolume(double v);

    std::shared_ptr<rt::SoundChannel> _channel;   // the last start's channel, or none
    std::optional<rt::SoundTransform> _transform; // created by the first play; pan stays centre
    bool isLooping = false;

    double customVolume() const { return customVolumeMax; }
    const std::string& soundClass() const { return soundClass_; }
    bool hasSound() const { return sound_ != nullptr; }
    // A channel is tracked and still sounding.
    bool playing() const;

private:
    double customVolumeMax = 1;
    std::string soundClass_;
    std::shared_ptr<const rt::SoundDef> sound_;
};

} // namespace cw
