/*
 * Decides whether a play gets a channel, records it either way, and hands out channels that it
 * also keeps in active_ until they end or are stopped. Finished channels are removed only when
 * play or activeChannels runs.
 */
#include "platform/headless/HeadlessSound.hpp"

#include "runtime/Clock.hpp"
#include "runtime/library/Symbol.hpp"

#include <algorithm>

namespace rt {

void HeadlessSound::prune() {
    std::erase_if(active_, [](const auto& c) { return !c->playing(); });
}

std::shared_ptr<SoundChannel> HeadlessSound::play(const SoundDef& sound, double startMs, int loops,
                                                  const SoundTransform& transform) {
    // Must come before the limit check, or ended sounds would still hold their places. With 32
    // still playing, the next play gets null.
    prune();
    Playback playback(sound.durationMs, startMs, loops);
    // Like the mixer: no channel when all are taken or nothing is left to play after the start position.
    bool granted = active_.size() < CHANNELS && playback.totalMs() > 0;
    if (plays_.size() == KEPT_PLAYS) plays_.pop_front();
    plays_.push_back(
        {sound.name, startMs, loops, transform.volume, transform.pan, Clock::shared().nowMs(), granted});
    ++playCount_;
    ++playsBySound_[sound.name];
    if (!granted) return nullptr;
    auto channel = std::make_shared<HeadlessChannel>(sound.name, playback, transform);
    active_.push_back(channel);
    return channel;
}

std::size_t HeadlessSound::playCount(const std::string& sound) const {
    const auto it = playsBySound_.find(sound);
    return it == playsBySound_.end() ? 0 : it->second;
}

void HeadlessSound::stopAll() {
    ++stopAllCount_;
    for (auto& c : active_)
        c->stop();
    // Only this list lets go of the channels; callers may still hold theirs, now stopped.
    active_.clear();
}

int HeadlessSound::activeChannels() {
    prune();
    return static_cast<int>(active_.size());
}

void HeadlessSound::clear() {
    // Comes before the counters are zeroed because stopAll raises stopAllCount_ itself.
    stopAll();
    plays_.clear();
    playCount_ = 0;
    playsBySound_.clear();
    stopAllCount_ = 0;
}

} // namespace rt
