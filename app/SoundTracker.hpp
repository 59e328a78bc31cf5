#pragma once
// Sits in front of the installed sound system and remembers which sound each channel plays, so that
// scripts can ask whether a sound is playing now.

#include "runtime/services/Sound.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

class SoundTracker : public rt::SoundSystem {
public:
    explicit SoundTracker(std::shared_ptr<rt::SoundSystem> inner) : inner_(std::move(inner)) {}

    std::shared_ptr<rt::SoundChannel> play(const rt::SoundDef& sound, double startMs, int loops,
                                           const rt::SoundTransform& transform) override;
    void stopAll() override { inner_->stopAll(); }

    bool playing(const std::string& sound);
    // The volume of the newest channel that plays the sound now, or none.
    std::optional<double> volume(const std::string& sound);
    // The names of the sounds playing now, in the order they started.
    std::vector<std::string> playingNames();

private:
    void dropEnded();

    struct Tracked {
        std::string sound;
        std::weak_ptr<rt::SoundChannel> channel; // a channel nobody holds any more has ended
    };
    std::shared_ptr<rt::SoundSystem> inner_;
    std::vector<Tracked> channels_;
    std::size_t pruneAt_ = 64;
};

} // namespace app
