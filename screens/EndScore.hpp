#pragma once
// The arithmetic of the won and lost screens: the run's total from the stored level totals and the
// episode rating from the level ratings.

#include "screens/ScreenRow.hpp"

namespace cw {

struct EpisodeStatics;

// The total as the screen prints it: each rule's sum with its fraction dropped.
int runTotal(const EpisodeStatics& statics, Total rule);
// The episode rating; RatingRule::None keeps the static star as it is.
double runRating(const EpisodeStatics& statics, RatingRule rule);
// A smiley average (1 best) to the nearest whole rating, a half going to the better (lower) one.
int nearestSmiley(double average);

} // namespace cw
