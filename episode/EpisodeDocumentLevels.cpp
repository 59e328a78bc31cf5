// Level progression and scores: starting a level from its card, a scene-by-scene episode's scene switches,
// level ends, the level music and the score reset.

#include "episode/EpisodeDocument.hpp"

#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/LevelContainer.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/Diagnostics.hpp"

namespace cw {

void EpisodeDocument::startGame() {
    if (settings_.form == LevelForm::Hint) {
        // The first card's Start clears the scores again; a level number past the last shows the won screen.
        if (statics_.currentLevel <= 1) {
            resetScore();
            startLevel();
        } else {
            nextLevel();
        }
        return;
    }
    startLevel();
}

void EpisodeDocument::nextLevel() {
    if (statics_.currentLevel <= maxLevel)
        startLevel();
    else
        createYouWin();
}

void EpisodeDocument::buildContainer() {
    container = rt::ClassSpace::shared().createAs<LevelContainer>(settings_.containerClass);
    if (!container) {
        rt::reportProblem(settings_.name + ": \"" + settings_.containerClass + "\" is not a level container");
        return;
    }
    container->name = "container";
    container->init();
}

void EpisodeDocument::startLevel() {
    setState(settings_.states.level);
    clearGraphics();
    buildContainer();
    if (settings_.levelStopsEffects) stopEffects();
    playTransition(settings_.swapFor(ScreenKind::Container));
    switch (settings_.levelStartMusic) {
    case LevelMusicAtStart::Always:
        decideSound();
        break;
    case LevelMusicAtStart::OnReplay:
        // On a replay clearGraphics has stopped the track, so it starts again from its beginning.
        if (settings_.replayMark && statics_.*settings_.replayMark) {
            statics_.*settings_.replayMark = false;
            decideSound();
        }
        break;
    case LevelMusicAtStart::None:
        break;
    }
}

// A scene-by-scene episode's switch from one scene to the next inside a player level: no card, same state.
void EpisodeDocument::startGame2() {
    clearGraphics();
    buildContainer();
    playTransition(settings_.swapFor(ScreenKind::Container));
    stopEffects();
    decideSound();
}

// 0 is a lost level, anything else a passed one. The swap that shows the next screen drops the level that
// called; the level stays alive until its handler returns.
void EpisodeDocument::endLevel(int n) {
    if (n == 0) {
        if (settings_.lostStopsEffectsFirst) stopEffects();
        createYouLose();
        if (settings_.sendsLevelViews) trackScreen("GameLose");
        return;
    }
    if (statics_.currentLevel < maxLevel) {
        progression().next(maxLevel);
        createTutorial();
        if (settings_.sendsLevelViews) trackScreen(std::to_string(statics_.currentLevel));
    } else {
        createYouWin();
        if (settings_.sendsLevelViews) trackScreen("GameWin");
    }
}

void EpisodeDocument::decideSound() {
    playMusic(settings_.musicFor(statics_.currentLevel));
}

void EpisodeDocument::resetScore() {
    const unsigned g = settings_.resetGroups;
    EpisodeStatics& s = statics_;
    if (g & Reset::CurrentLevel) progression().restart();
    if (g & Reset::Carry) progression().resetCarry();
    if (g & Reset::Totals)
        for (int level = 1; level <= settings_.playerLevels; ++level)
            s.totalScore[level] = 0;
    if (g & Reset::Star) s.star = 0;
    if (g & Reset::StarCount) s.starCount = 0;
    if (g & Reset::LevelStars) s.levelStar.fill(0);
    if (g & Reset::FinalScore) s.finalScore = 0;
    if (g & Reset::ScoreArr) {
        // Entry 0 stays empty; each level's entry is a fresh {score, bonus, total}.
        s.scoreArr.assign(1, {});
        for (int level = 1; level <= settings_.playerLevels; ++level)
            s.scoreArr.push_back({0, 0, 0});
    }
    if (g & Reset::Flags) settings_.flags.clearAll();
    if (g & Reset::LevelAndBonus) {
        s.totalScoreSum = 0;
        s.levelScore.fill(0);
        s.bonusScore.fill(0);
    }
}

} // namespace cw
