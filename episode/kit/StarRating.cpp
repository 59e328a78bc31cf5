#include "episode/kit/StarRating.hpp"

#include "episode/EpisodeStatics.hpp"
#include "sound/SoundController.hpp"

namespace cw {

StarRating::StarRating(EpisodeStatics& statics, std::vector<Frame> frames, bool EpisodeStatics::*gate,
                       std::function<int(const EpisodeStatics&)> stars)
    : statics_(statics), frames_(std::move(frames)), gate_(gate), stars_(std::move(stars)) {}

StarRating::~StarRating() = default;

void StarRating::construct() {
    addFrameScript(1, [this] { stop(); });
    for (const auto& f : frames_) {
        addFrameScript(f.frame, [this, f] {
            if (f.sound >= 0 && statics_.soundController) statics_.soundController->playSound(f.sound);
            if (f.stopsAt == -1 || (f.stopsAt > 0 && stars_(statics_) == f.stopsAt)) {
                stop();
                if (gate_) statics_.*gate_ = true;
            }
        });
    }
}

} // namespace cw
