#include "screens/EndScore.hpp"

#include "episode/EpisodeStatics.hpp"

#include <cmath>

namespace cw {

int runTotal(const EpisodeStatics& s, Total rule) {
    switch (rule) {
    case Total::Levels4:
    case Total::Levels5: {
        const int last = rule == Total::Levels4 ? 4 : 5;
        double sum = 0;
        for (int level = 1; level <= last; ++level)
            sum += s.totalScore[level];
        return static_cast<int>(sum);
    }
    case Total::ScoreArr: {
        int sum = 0;
        for (std::size_t i = 1; i < s.scoreArr.size(); ++i)
            if (s.scoreArr[i].size() >= 3) sum += static_cast<int>(s.scoreArr[i][2]);
        return sum;
    }
    }
    return 0;
}

int nearestSmiley(double average) {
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
