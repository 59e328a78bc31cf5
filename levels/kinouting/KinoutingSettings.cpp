/*
 * Builds the settings row the whole episode runs on and returns it by value. A shared builder
 * fills the row first, then the assignments adjust it: which screens replace each other, what is
 * taken down with them, what input is forwarded, and which scores and marks are reset. The flags
 * it names live in the episode's statics, not in the row.
 */
#include "KinoutingSettings.hpp"

#include "episode/EpisodeStatics.hpp"
#include "episode/SettingsBuilders.hpp"
#include "sound/SoundController_Kinouting.hpp"

namespace cw::kinouting {

EpisodeSettings kinoutingSettings() {
    using K = ScreenKind;
    using S = KinoutingSounds;
    // Must come first: it makes the whole row, and everything below overwrites single fields of
    // it.
    EpisodeSettings s = episodeRow<SoundController_Kinouting>(
        "Kinouting", "Container_Kinouting", "Step_Kinouting",
        {K::Welcome, K::Tutorial, K::Instruction, K::Setting, K::Credits, K::YouWin, K::YouLose, K::Pause},
        false, 4);

    s.gameStateStatic = true;

    s.backKey = BackKey::None;
    s.mainAsksHostLinks = true;
    s.perFrameHook = false;

    s.states = overlayStates();

    // Each numbered entry pairs one screen with a list of others, never with itself: entry 3 pairs
    // Container with Welcome and Tutorial. Only YouLose sets the two trailing flags; the other
    // four keep their defaults.
    s.swaps = {
        {1, {K::Welcome, {K::Instruction, K::Credits, K::YouWin, K::YouLose, K::Tutorial, K::Container}}},
        {2, {K::Tutorial, {K::Welcome, K::Container}}},
        {3, {K::Container, {K::Welcome, K::Tutorial}}},
        {4, {K::YouWin, {K::Tutorial, K::Container}}},
        {5, {K::YouLose, {K::Tutorial, K::Container}, false, true}}};
    s.swapSteps[K::YouWin] = {.takenDown = {{"mySmiley", 1}, {"nuvi", 3}},
                              .placed = {{"rufo.innerRufo", 2, true}}};

    s.clearFirst = Clear1::None;
    s.welcomeSwapWhenHeld = {K::YouWin, K::Instruction, K::YouLose, K::Credits, K::Container, K::Tutorial};
    s.welcomeStops = StopAt::BeforeInit;

    s.tutorialShowsPopup = false;

    s.lostStops = StopAt::BeforeInit;
    s.lostShowsPointer = false;

    s.levelStartMusic = LevelMusicAtStart::OnReplay;
    // The kit row's popup names this same flag, so the episode flow and the levels share one
    // replay mark.
    s.replayMark = &EpisodeStatics::replayFlag;
    s.sendsLevelViews = true;

    s.forwards = Forward::Down | Forward::Enter | Forward::Move | Forward::Out | Forward::Over | Forward::Up;

    s.pauseMarks = true;
    s.resumeClick = S::SOUND_SELECTION;

    s.tracksActive = false;

    s.clearOrder = {K::Container, K::Welcome, K::Tutorial, K::YouLose, K::YouWin};
    s.clearRules = removingClearRules();
    // Has to follow the assignment of clearRules above, which would replace it. The two children
    // and their numbers repeat YouWin's takenDown list in swapSteps, so a change to one belongs in
    // the other too.
    s.clearRules[K::YouWin].ifChild = {{"mySmiley", 1}, {"nuvi", 3}};

    s.score.kept = ScoreRecord::Kept::ScoreArr;
    // The store that keeps the scores, ScoreArr, is itself among the groups reset, together with
    // the star records.
    s.resetGroups = Reset::ScoreArr | Reset::Star | Reset::StarCount | Reset::LevelStars;

    s.screenClick = S::SOUND_SELECTION;
    s.endScreensHandBack = false;
    s.creditsBackCloses = false;
    return s;
}

} // namespace cw::kinouting
