#include "sound/CustomSound.hpp"

#include "runtime/services/Services.hpp"

namespace cw {

CustomSound::CustomSound(std::string soundClass, std::shared_ptr<const rt::SoundDef> sound)
    : soundClass_(std::move(soundClass)), sound_(std::move(sound)) {}

CustomSound::~CustomSound() {
    stopSound();
}

void CustomSound::setCustomVolume(double v) {
    customVolumeMax = v;
}

void CustomSound::setLoop(bool loop) {
    isLooping = loop;
}

void CustomSound::playSound(const rt::SoundTransform& st, bool /*begin*/) {
    if (!_transform) _transform = rt::SoundTransform{customVolumeMax, 0};
    _transform->volume = st.volume * customVolumeMax;

    // A running loop goes on untouched. A loop started in this same frame still reads position 0, and
    // is still running: it is not started a second time, which would leave a channel nobody can stop.
    if (isLooping && _channel && (_channel->position() != 0 || _channel->playing())) return;

    // A one-shot restarts from its beginning; a spent loop channel is let go the same way.
    if (_channel) {
        _channel->stop();
        _channel.reset();
    }
    if (!sound_) return;
    _channel = rt::services().sound->play(*sound_, 0, isLooping ? LOOP_REPEATS : 0, *_transform);
    if (_channel) _transform = _channel->soundTransform();
}

void CustomSound::stopSound() {
    if (!_channel) return;
    _channel->stop();
    _channel.reset();
}

void CustomSound::setVolume(double v) {
    if (!_channel || !_transform) return;
    _transform->volume = v * customVolumeMax / 100;
    _channel->setSoundTransform(*_transform);
}

bool CustomSound::playing() const {
    return _channel && _channel->playing();
}

} // namespace cw
