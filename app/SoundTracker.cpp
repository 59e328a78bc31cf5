#include "app/SoundTracker.hpp"

#include "runtime/library/Symbol.hpp"

#include <algorithm>

namespace app {

std::shared_ptr<rt::SoundChannel> SoundTracker::play(const rt::SoundDef& sound, double startMs, int loops,
                                                     const rt::SoundTransform& transform) {
    auto channel = inner_->play(sound, startMs, loops, transform);
    // Ended channels go first: a weak pointer keeps its channel's memory, and a long run plays many.
    playingNames();
    if (channel) channels_.push_back({sound.name, channel});
    return channel;
}

std::vector<std::string> SoundTracker::playingNames() {
    std::erase_if(channels_, [](const Tracked& t) {
        auto c = t.channel.lock();
        return !c || !c->playing();
    });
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
