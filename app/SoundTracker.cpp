#include "app/SoundTracker.hpp"

#include "runtime/library/Symbol.hpp"

#include <algorithm>

namespace app {

std::shared_ptr<rt::SoundChannel> SoundTracker::play(const rt::SoundDef& sound, double startMs, int loops,
                                                     const rt::SoundTransform& transform) {
    auto channel = inner_->play(sound, startMs, loops, transform);
    if (!channel) return channel;
    // Ended channels go as new ones come, so a long run keeps only about as many as are sounding (a
    // weak pointer would also keep each ended channel's memory).
    if (channels_.size() >= pruneAt_) {
        dropEnded();
        pruneAt_ = std::max<std::size_t>(64, 2 * channels_.size());
    }
    channels_.push_back({sound.name, channel});
    return channel;
}

void SoundTracker::dropEnded() {
    std::erase_if(channels_, [](const Tracked& t) {
        auto c = t.channel.lock();
        return !c || !c->playing();
    });
}

std::vector<std::string> SoundTracker::playingNames() {
    dropEnded();
    std::vector<std::string> names;
    for (const auto& t : channels_)
        names.push_back(t.sound);
    return names;
}

std::optional<double> SoundTracker::volume(const std::string& sound) {
    playingNames(); // drops the channels that have ended
    for (auto t = channels_.rbegin(); t != channels_.rend(); ++t)
        if (t->sound == sound)
            if (auto c = t->channel.lock()) return c->soundTransform().volume;
    return std::nullopt;
}

bool SoundTracker::playing(const std::string& sound) {
    auto names = playingNames();
    return std::find(names.begin(), names.end(), sound) != names.end();
}

} // namespace app
