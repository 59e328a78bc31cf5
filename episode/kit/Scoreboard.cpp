/*
 * Steps the level's clock and fill bar frame by frame and derives the bonus and rank from the
 * seconds left.
 */
#include "episode/kit/Scoreboard.hpp"

#include <algorithm>

namespace cw {

void Scoreboard::setClock(int seconds, int frames) {
    seconds_ = seconds;
    frames_ = frames;
}

bool Scoreboard::tick(bool countsDown) {
    if (seconds_ <= 0 || clockStopped_) return false;
    // Frames run from 0 to 24, so the 25th call turns the second.
    if (frames_ < FRAMES_PER_SECOND - 1) {
        ++frames_;
        return false;
    }
    frames_ = 0;
    if (countsDown) --seconds_;
    return true;
}

void Scoreboard::losePoints(int n) {
    points_ = std::max(0, points_ - n);
}

int Scoreboard::timeBonus(int factor, int margin) const {
    int bonus = seconds_ > 0 ? seconds_ * factor : 0;
    // With 200 points and margin 10, a bonus of 400 becomes 190.
    if (margin >= 0 && bonus >= points_) bonus = points_ - margin;
    return std::max(0, bonus); // a low score never turns the bonus into a penalty
}

int Scoreboard::rank() const {
    return seconds_ > 30 ? 0 : seconds_ >= 16 ? 1 : 2;
}

void Scoreboard::countFillWindow(int length) {
    if (++windowCount_ >= length) {
        windowCount_ = 0;
        closeFillWindow();
    }
}

bool Scoreboard::fillStep(int period) {
    period = std::max(1, period);
    // The count starts at 0, so the first call steps at once; with period 3, every third call
    // after it steps.
    if (fillFrames_ % period == 0) {
        fillFrames_ = 1;
        return true;
    }
    ++fillFrames_;
    return false;
}

} // namespace cw
