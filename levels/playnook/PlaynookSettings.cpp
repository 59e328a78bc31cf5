/*
 * Fills the settings row that the episode flow reads: its screens, which of them replace which,
 * what is stopped, cleared and reset, and how clicks sound. Playnook::settings() calls this once
 * and keeps the result, so the row is fixed from its first use on.
 */
#include "PlaynookSettings.hpp"

#include "episode/EpisodeStatics.hpp"
#include "episode/SettingsBuilders.hpp"
#include "sound/SoundController_Playnook.hpp"

namespace cw::playnook {

EpisodeSettings playnookSettings() {
    using K = ScreenKind;
    using S = PlaynookSounds;
    EpisodeSettings s =
        episodeRow<SoundController_Playnook>("Playnook", "Container_Playnook", "Step_Playnook",
                                             {K::Welcome, K::Tutorial, K::Instruction, K::Setting, K::Credits,
                                              K::YouWin, K::YouLose, K::Pause, K::Exit},
                                             false, 5);
    // Comes before the assignments, so that they stand over whatever it puts into the row.
    hintFormDefaults(s);

    s.linksAtStart = false;

    s.mainStretches = true;

    s.states = overlayStates();

    // Each numbered entry pairs a screen with a list of others: entry 3 pairs Container with
    // Welcome and Tutorial. Only YouLose sets the two flags at the end.
    s.swaps = {{1, {K::Welcome, {K::Instruction, K::Credits, K::YouWin, K::Setting, K::Container}}},
               {2, {K::Tutorial, {K::Welcome, K::Container}}},
               {3, {K::Container, {K::Welcome, K::Tutorial}}},
               {4, {K::YouWin, {K::Container}}},
               {5, {K::YouLose, {K::Container}, false, true}}};
    s.swapSteps[K::YouWin].takenDown = {{"mySmiley", 1}};

    s.welcomeSwapWhenHeld = {K::YouWin, K::Instruction, K::YouLose, K::Credits};
    s.welcomeStops = StopAt::AfterReset | StopAt::AfterSwap;

    s.wonExtraEffect = S::SOUND_BYEALL;
    s.lostStops = StopAt::BeforeInit | StopAt::AfterSwap;
    s.lostBeforeInit = {{"animbaby", 1}, {"animbaby.inbaby", 2, true}};

    s.levelStopsEffects = true;
    s.replayMark = &EpisodeStatics::isReplayCalled;

    s.forwards =
        Forward::Down | Forward::Enter | Forward::Move | Forward::Out | Forward::Over | Forward::Roll;

    s.pauseMarks = true;
    s.resumeClick = S::SOUND_CLICK;

    s.activeVolumes = {60, 80};

    s.clearOrder = {K::Container, K::Welcome, K::Tutorial, K::YouLose, K::YouWin};
    s.clearRules = removingClearRules();
    // Has to follow the line above, which replaces the whole set of rules and would drop this one.
    s.clearRules[K::YouWin].ifChild = {{"mySmiley", 1}};

    s.score.sum = ScoreRecord::Sum::FinalScore;
    s.resetGroups = Reset::FinalScore | Reset::Totals | Reset::Star | Reset::StarCount | Reset::LevelAndBonus;

    s.screenClick = S::SOUND_CLICK;
    return s;
}

} // namespace cw::playnook
