#pragma once
// The arithmetic of the won screen's rating: the episode rating from the level ratings (the run's total
// is the episode's score record's, episode/ScoreRecord.hpp).

#include "screens/ScreenRow.hpp"

namespace cw {

struct EpisodeStatics;

// The episode rating; RatingRule::None keeps the static star as it is.
double runRating(const EpisodeStatics& statics, RatingRule rule);
// A smiley average (1 best) to the nearest whole rating, a half going to the better (lower) one.
int nearestSmiley(double average);

} // namespace cw
