/*
 * Turns the run's statics into one rating by the rule given; it only reads them, and storing the
 * result is left to the caller.
 */
#include "screens/EndScore.hpp"

#include "episode/EpisodeStatics.hpp"

#include <cmath>

namespace cw {

int nearestSmiley(double average) {
    // 2.5 becomes ceil(2.0) = 2, while 2.6 becomes ceil(2.1) = 3.
    return static_cast<int>(std::ceil(average - 0.5));
}

double runRating(const EpisodeStatics& s, RatingRule rule) {
    switch (rule) {
    case RatingRule::None:
        return s.star;
    case RatingRule::MeanStarsUp:
        return std::ceil((s.levelStar[1] + s.levelStar[2] + s.levelStar[3] + s.levelStar[4]) / 4);
    case RatingRule::SmileyUp4:
        return std::ceil(s.starCount / 4.0);
    case RatingRule::SmileyNearest5:
        return nearestSmiley(s.starCount / 5.0);
    }
    return s.star;
}

} // namespace cw
