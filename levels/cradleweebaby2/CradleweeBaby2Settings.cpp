/*
 * Builds the episode's settings row for the shared flow in layers: episodeRow() gives the base,
 * hintFormDefaults() adjusts it, and the assignments after that have the last word. The row is
 * returned by value, and CradleweeBaby2::settings() keeps the copy that the document and the
 * container use.
 */
#include "CradleweeBaby2Settings.hpp"

#include "episode/EpisodeStatics.hpp"
#include "episode/SettingsBuilders.hpp"
#include "sound/SoundController_CradleweeBaby2.hpp"

namespace cw::cradleweebaby2 {

EpisodeSettings cradleweeBaby2Settings() {
    using K = ScreenKind;
    using S = CradleweeBaby2Sounds;
    EpisodeSettings s = episodeRow<SoundController_CradleweeBaby2>(
        "CradleweeBaby2", "Container_CradleweeBaby2", "Step_CradleweeBaby2",
        {K::Welcome, K::Tutorial, K::Instruction, K::Setting, K::Credits, K::YouWin, K::YouLose, K::Pause},
        false, 5);
    // Runs before the assignments below, since a default applied after them could replace the
    // episode's own choice.
    hintFormDefaults(s);

    s.gameStateStatic = true;

    s.backKey = BackKey::None;
    s.mainAsksHostLinks = true;
    s.mainAppliesMute = false;
    s.perFrameHook = false;

    // The state changes only with pause and resume.
    s.states = {.pause = "pause", .resume = "game"};
    s.resumeStateFirst = "game";

    // Keyed by swap number. Flags left out at the end of a row, as in rows 4 to 6, take their
    // defaults.
    s.swaps = {{1, {K::Welcome, {K::Instruction, K::Credits, K::YouWin, K::YouLose, K::Setting}, true}},
               {2, {K::Instruction, {}, true}},
               {3, {K::Credits, {}, true}},
               {4, {K::Tutorial, {K::Welcome, K::Container}}},
               {5, {K::Container, {K::Welcome, K::Credits, K::Tutorial}}},
               {6, {K::YouWin, {K::Tutorial, K::Container}}},
               {7, {K::YouLose, {K::Tutorial, K::Container}, false, true}}};
    // The star sound is named here for the swap and again in the YouWin clear rule below, so a
    // change of that sound has to be made in both places.
    s.swapSteps[K::YouWin].stopsTakenDown = {S::SOUND_STAR3};

    s.clearFirst = Clear1::Baby2;
    s.welcomeSwapWhenHeld = {K::YouWin, K::Instruction, K::YouLose, K::Credits, K::Tutorial, K::Setting};
    s.welcomeStops = StopAt::AfterSwap;

    s.infoScreens = InfoScreens::OverlayBySwap;
    s.tutorialShowsPopup = false;

    s.wonStops = 0;
    s.lostStops = StopAt::AfterSwap;

    s.replayMark = &EpisodeStatics::isReplayCalled;

    s.forwards =
        Forward::Down | Forward::Enter | Forward::Move | Forward::Out | Forward::Over | Forward::Roll;

    s.resumeClick = S::SOUND_CLICK;

    s.tracksActive = false;
    s.activeVolumes = {80, 80};

    s.clearOrder = {K::Container, K::Welcome, K::YouLose, K::YouWin, K::Tutorial};
    // This replaces the whole table, so the additions for Welcome and YouWin must come after it or
    // they would be lost.
    s.clearRules = removingClearRules();
    s.clearRules[K::Welcome].stopsIfChild = {S::SOUND_LAUGH, S::SOUND_RATTLE};
    s.clearRules[K::YouWin].stopsIfChild = {S::SOUND_STAR3};
    s.clearStopsAllMusics = false;

    s.closeQuits = false;
    s.score.sum = ScoreRecord::Sum::FinalScore;
    s.resetGroups = Reset::FinalScore | Reset::Totals | Reset::Star | Reset::StarCount;

    s.screenClick = S::SOUND_CLICK;
    s.endScreensHandBack = false;
    return s;
}

} // namespace cw::cradleweebaby2
