#include "CookarooSettings.hpp"

#include "episode/EpisodeStatics.hpp"
#include "episode/SettingsBuilders.hpp"
#include "sound/SoundController_Cookaroo.hpp"

namespace cw {

EpisodeSettings cookarooSettings() {
    using K = ScreenKind;
    using S = CookarooSounds;
    EpisodeSettings s =
        episodeRow<SoundController_Cookaroo>("Cookaroo", "Container_Cookaroo", "Step_Cookaroo",
                                             {K::Welcome, K::Tutorial, K::Instruction, K::Setting, K::Credits,
                                              K::YouWin, K::YouLose, K::Pause, K::Exit},
                                             false, 4);
    s.form = LevelForm::Bubble;
    s.levels[1].startsPlaying = true; // level 2 plays its own timeline from frame 1

    s.hasLinkSwitch = true;
    s.linksAtStart = true;
    s.gameStateStatic = false;

    s.backKey = BackKey::InConstructor;
    s.mainAsksHostLinks = true;
    s.mainAppliesMute = true;
    s.mainStretches = true;
    s.mainClipsToStage = true;
    s.perFrameHook = true;
    s.mainSetsPauseFlag = false;

    s.states = overlayStates();

    s.swaps = {{1, {K::Welcome, {K::Instruction, K::Credits, K::YouWin, K::Setting, K::Container}}},
               {2, {K::Tutorial, {K::Welcome, K::Container}}},
               {3, {K::Container, {K::Welcome, K::Tutorial}}},
               {4, {K::YouWin, {K::Container}}},
               {5, {K::YouLose, {K::Container}, false, true}}};

    s.clearFirst = Clear1::Standard;
    s.clear1Volumes = {60, 100};
    s.welcomeSetsLevel1 = true;
    s.welcomeSwapWhenHeld = {K::YouWin, K::Instruction, K::YouLose, K::Credits};
    s.welcomeStops = StopAt::AfterReset;

    s.infoScreens = InfoScreens::Overlay;
    s.tutorialShowsPopup = false;
    s.tutorialStopsEffects = false;

    s.wonStops = StopAt::BeforeInit;
    s.lostStops = StopAt::BeforeInit;
    s.lostShowsPointer = true;

    s.levelStopsEffects = true;
    s.levelStartMusic = LevelMusicAtStart::Always;
    s.sendsLevelViews = true;
    s.passStep = PassStep::Raise;

    s.leavesTimeline = false;
    s.setsLevelVolume = false;
    s.forwards = Forward::Down | Forward::Enter | Forward::Move | Forward::Out | Forward::Up;

    s.pauseNeedsNoPopup = false;
    s.pauseMarks = true;
    s.resumeCallsRemove = true;
    s.resumeClick = S::SOUND_SELECTION;
    s.resumeVolumes = {60, 80};
    s.handlesPauseHome = true;

    s.tracksActive = true;
    s.activeSilencesPause = true;
    s.activeVolumes = {60, 100};

    s.clearMode = ClearMode::FirstPresent;
    s.clearOrder = {K::Container, K::Welcome, K::Tutorial, K::YouLose, K::YouWin};
    s.clearStopsAllMusics = true;

    s.resetAllStops = {S::SOUND_LAUGH};
    s.closeQuits = true;
    s.resetGroups = Reset::Totals | Reset::Star | Reset::LevelStars;

    s.screenClick = S::SOUND_SELECTION;
    s.endScreensHandBack = true;
    s.instructionBackCloses = true;
    s.creditsBackCloses = true;
    return s;
}

} // namespace cw
