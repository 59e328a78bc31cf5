#pragma once
// Sound system of headless runs: plays nothing, records every play, and keeps channels that run on the
// virtual clock, with the same channel limit as the mixer.

#include "platform/headless/HeadlessChannel.hpp"
#include "runtime/services/Sound.hpp"

#include <memory>
#include <string>
#include <vector>

namespace rt {

class HeadlessSound : public SoundSystem {
  public:
    static constexpr int CHANNELS = 32;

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

    const std::vector<Play>& plays() const { return plays_; }
    int stopAllCount() const { return stopAllCount_; }
    // Channels still sounding now.
    int activeChannels();
    void clear();

  private:
    void prune();

    std::vector<Play> plays_;
    std::vector<std::shared_ptr<HeadlessChannel>> active_;
    int stopAllCount_ = 0;
};

} // namespace rt
