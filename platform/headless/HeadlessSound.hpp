#pragma once
// Sound system of headless runs: plays nothing, records the plays, and keeps channels that run on the
// virtual clock, with the same channel limit as the mixer. A run of any length keeps a bounded record:
// the latest plays in full, and how often each sound was played.

#include "platform/headless/HeadlessChannel.hpp"
#include "runtime/services/Sound.hpp"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

class HeadlessSound : public SoundSystem {
public:
    static constexpr int CHANNELS = 32;
    // How many of the latest plays are kept in full; older ones are only counted.
    static constexpr std::size_t KEPT_PLAYS = 1024;

    struct Play {
        std::string sound;
        double startMs;
        int loops;
        double volume, pan; // as asked, unclamped
        double atMs;        // clock time of the play
        bool granted;       // false: no channel (none free, or nothing to play after startMs)
    };

    std::shared_ptr<SoundChannel> play(const SoundDef& sound, double startMs, int loops,
                                       const SoundTransform& transform) override;
    void stopAll() override;

    // The latest plays (at most KEPT_PLAYS), oldest first.
    const std::deque<Play>& plays() const { return plays_; }
    // Every play since the start or the last clear, and those of one sound.
    std::size_t playCount() const { return playCount_; }
    std::size_t playCount(const std::string& sound) const;
    int stopAllCount() const { return stopAllCount_; }
    // Channels still sounding now.
    int activeChannels();
    void clear();

private:
    void prune();

    std::deque<Play> plays_;
    std::size_t playCount_ = 0;
    std::unordered_map<std::string, std::size_t> playsBySound_; // as many entries as sounds were played
    std::vector<std::shared_ptr<HeadlessChannel>> active_;
    int stopAllCount_ = 0;
};

} // namespace rt
