#pragma once
// Where a level's total is kept and how the won and lost screens sum the run's totals. The rule is one
// field of the episode's settings (EpisodeSettings::score); the level end writes through recordLevel and
// the end screens sum through runTotal, so the two cannot disagree.

namespace cw {

struct EpisodeSettings;
struct EpisodeStatics;

struct ScoreRecord {
    // totalScore<n> of the level's number, or the {score, bonus, total} entry of scoreArr at the current
    // level number.
    enum class Kept { TotalScore, ScoreArr };
    // The end screens keep the sum they print in their own `scores` field, or in the static finalScore.
    enum class Sum { ScreenScores, FinalScore };

    Kept kept = Kept::TotalScore;
    Sum sum = Sum::ScreenScores;
};

// The level end: a level numbered `number` scored `score` with `bonus` on top.
void recordLevel(const EpisodeSettings& settings, EpisodeStatics& statics, int number, int score, int bonus);
// The run's total over player levels 1 .. playerLevels, each level's total with its fraction dropped
// where it is kept in scoreArr, the whole sum's where it is kept in totalScore.
int runTotal(const EpisodeSettings& settings, const EpisodeStatics& statics);

} // namespace cw
