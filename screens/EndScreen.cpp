/*
 * Carries out the two steps that end screens add to a row's step lists: printing the run's total
 * and forming the rating. Both write their result to the episode's statics or the screen's
 * variables as well as showing it.
 */
#include "screens/EndScreen.hpp"

#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/ScoreRecord.hpp"
#include "screens/EndScore.hpp"

#include "runtime/TextField.hpp"

namespace cw {

bool EndScreen::runOwn(const Step& step) {
    switch (step.op) {
    case Op::UpdateScore:
        updateScore();
        return true;
    case Op::UpdateStar:
        updateStar();
        return true;
    // False tells the caller that the step is not one of these two.
    default:
        return false;
    }
}

// Without the text field (or an episode to read the record of) nothing is formed or printed, and the
// static finalScore keeps its value.
void EndScreen::updateScore() {
    rt::DisplayObject* found = find("finalScore");
    rt::TextField* field = found ? found->asTextField() : nullptr;
    const EpisodeSettings* settings = episodeSettings();
    if (!field || !settings) return;
    const int total = runTotal(*settings, statics());
    // The score settings choose where the total is kept, the static or this screen's own variable;
    // the field shows it either way.
    if (settings->score.sum == ScoreRecord::Sum::FinalScore)
        statics().finalScore = total;
    else
        var("scores") = total;
    field->text = std::to_string(total);
}

void EndScreen::updateStar() {
    const Rating& r = row().rating;
    if (r.rule == RatingRule::None) return;
    const double star = runRating(statics(), r.rule);
    // Stored before the display is chosen, so the static is updated even when nothing is shown.
    statics().star = star;
    switch (r.show) {
    case RatingShow::Nothing:
        break;
    case RatingShow::FrameByRating:
        // Ratings 1 and 2 have their own frames; any other value, 0 or 4 included, lands on frame
        // 3.
        mc(r.clip).gotoAndStop(star == 1 ? 1 : star == 2 ? 2 : 3);
        break;
    case RatingShow::PlayFrom2:
        mc(r.clip).gotoAndPlay(2);
        break;
    }
}

} // namespace cw
