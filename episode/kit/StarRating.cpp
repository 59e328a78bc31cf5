/*
 * Turns a table of frames into frame scripts that play sounds, and at the frame matching the
 * rating stop the clip and set a flag in the shared episode statics.
 */
#include "episode/kit/StarRating.hpp"

#include "episode/EpisodeStatics.hpp"
#include "sound/SoundController.hpp"

namespace cw {

std::vector<StarRating::Frame> StarRating::threeStars(int sound1, int sound2, int sound3) {
    return {{2, sound1, 0}, {7, -1, 1}, {8, sound2, 0}, {12, -1, 2}, {13, sound3, 0}, {18, -1, -1}};
}

StarRating::StarRating(EpisodeStatics& statics, std::vector<Frame> frames, bool EpisodeStatics::*gate,
                       std::function<int(const EpisodeStatics&)> stars)
    : statics_(statics), frames_(std::move(frames)), gate_(gate), stars_(std::move(stars)) {}

StarRating::~StarRating() = default;

void StarRating::construct() {
    addFrameScript(1, [this] { stop(); });
    for (const auto& f : frames_) {
        addFrameScript(f.frame, [this, f] {
            if (f.sound >= 0 && statics_.soundController) statics_.soundController->playSound(f.sound);
            // With the usual table and a rating of 2, frame 7 asks for 1 and plays on, and frame
            // 12 asks for 2 and stops; frame 18 stops whatever is left, such as 3 or 0.
            if (f.stopsAt == -1 || (f.stopsAt > 0 && stars_(statics_) == f.stopsAt)) {
                stop();
                if (gate_) statics_.*gate_ = true;
            }
        });
    }
}

} // namespace cw
