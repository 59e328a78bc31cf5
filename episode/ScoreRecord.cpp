/*
 * Writes a level's result into one of two stores in the statics and sums the same store for the
 * run. Both functions branch on settings.score.kept, so a new kind of store needs a branch in
 * each.
 */
#include "episode/ScoreRecord.hpp"

#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"

#include <algorithm>

namespace cw {

void recordLevel(const EpisodeSettings& settings, EpisodeStatics& s, int number, int score, int bonus) {
    if (settings.score.kept == ScoreRecord::Kept::TotalScore) {
        // A number outside the list is dropped; this store does not grow.
        if (number >= 0 && number < static_cast<int>(s.totalScore.size()))
            s.totalScore[number] = score + bonus;
        return;
    }
    // This store goes by the current level, not by number. It grows on demand: level 3 on an empty
    // list makes four entries, and runTotal skips those without three values.
    const auto index = static_cast<std::size_t>(std::max(0, s.currentLevel));
    if (s.scoreArr.size() <= index) s.scoreArr.resize(index + 1);
    s.scoreArr[index] = {static_cast<double>(score), static_cast<double>(bonus),
                         static_cast<double>(score + bonus)};
}

int runTotal(const EpisodeSettings& settings, const EpisodeStatics& s) {
    if (settings.score.kept == ScoreRecord::Kept::TotalScore) {
        // Stops at the list's end: 7 player levels over 5 slots sum levels 1 to 4.
        const int last = std::min(settings.playerLevels, static_cast<int>(s.totalScore.size()) - 1);
        double sum = 0;
        for (int level = 1; level <= last; ++level)
            sum += s.totalScore[level];
        return static_cast<int>(sum);
    }
    int sum = 0;
    for (int level = 1; level <= settings.playerLevels && level < static_cast<int>(s.scoreArr.size());
         ++level)
        if (const auto& entry = s.scoreArr[level]; entry.size() >= 3) sum += static_cast<int>(entry[2]);
    return sum;
}

} // namespace cw
