/*
 * Builds the episode flow's settings as a value: episodeRow makes the base row, and the
 * assignments after it fill in or replace single fields. Cookaroo::settings() keeps the one
 * lasting copy.
 */
#include "CookarooSettings.hpp"

#include "episode/EpisodeStatics.hpp"
#include "episode/SettingsBuilders.hpp"
#include "sound/SoundController_Cookaroo.hpp"

namespace cw::cookaroo {

EpisodeSettings cookarooSettings() {
    using K = ScreenKind;
    using S = CookarooSounds;
    // This must come first, because it creates the whole object and the later lines write into it.
    EpisodeSettings s =
        episodeRow<SoundController_Cookaroo>("Cookaroo", "Container_Cookaroo", "Step_Cookaroo",
                                             {K::Welcome, K::Tutorial, K::Instruction, K::Setting, K::Credits,
                                              K::YouWin, K::YouLose, K::Pause, K::Exit},
                                             false, 4);
    s.levels[1].startsPlaying = true; // level 2 plays its own timeline from frame 1

    s.backKey = BackKey::InConstructor;
    s.mainAsksHostLinks = true;
    s.mainStretches = true;
    s.mainClipsToStage = true;

    s.states = overlayStates();

    // Each row pairs a number with one screen and a list of screens, for example 3 with Container
    // and the list Welcome, Tutorial. Row 5 alone also sets the two trailing flags.
    s.swaps = {{1, {K::Welcome, {K::Instruction, K::Credits, K::YouWin, K::Setting, K::Container}}},
               {2, {K::Tutorial, {K::Welcome, K::Container}}},
               {3, {K::Container, {K::Welcome, K::Tutorial}}},
               {4, {K::YouWin, {K::Container}}},
               {5, {K::YouLose, {K::Container}, false, true}}};

    s.clear1Volumes = {60, 100};
    s.welcomeSwapWhenHeld = {K::YouWin, K::Instruction, K::YouLose, K::Credits};

    s.tutorialShowsPopup = false;

    s.lostStops = StopAt::BeforeInit;

    s.levelStopsEffects = true;
    s.levelStartMusic = LevelMusicAtStart::Always;
    s.sendsLevelViews = true;

    s.forwards = Forward::Down | Forward::Enter | Forward::Move | Forward::Out | Forward::Up;

    s.pauseMarks = true;
    s.resumeClick = S::SOUND_SELECTION;
    // The second value is 80 here, against 100 in clear1Volumes and activeVolumes.
    s.resumeVolumes = {60, 80};

    s.activeVolumes = {60, 100};

    // Holds the same five screens that head the swap rows, but in a different sequence, so the two
    // lists must be edited separately.
    s.clearOrder = {K::Container, K::Welcome, K::Tutorial, K::YouLose, K::YouWin};

    s.resetAllStops = {S::SOUND_LAUGH};
    s.resetGroups = Reset::Totals | Reset::Star | Reset::LevelStars;

    s.screenClick = S::SOUND_SELECTION;
    s.instructionBackCloses = true;
    return s;
}

} // namespace cw::cookaroo
