#include "Cradlewee1Settings.hpp"

#include "episode/EpisodeStatics.hpp"
#include "episode/SettingsBuilders.hpp"
#include "sound/SoundController_Cradlewee1.hpp"

namespace cw {

EpisodeSettings cradlewee1Settings() {
    using K = ScreenKind;
    using S = Cradlewee1Sounds;
    EpisodeSettings s =
        episodeRow<SoundController_Cradlewee1>("Cradlewee1", "Container_Cradlewee1", "Step_Cradlewee1",
                                               {K::Welcome, K::Tutorial, K::Instruction, K::Setting,
                                                K::Credits, K::YouWin, K::YouLose, K::Pause, K::Exit},
                                               false, 4);
    s.form = LevelForm::Bubble;

    s.hasLinkSwitch = false; // its screens show their link items unconditionally
    s.linksAtStart = true;
    s.gameStateStatic = false;

    s.backKey = BackKey::InMain;
    s.mainAsksHostLinks = false;
    s.mainAppliesMute = true;
    s.mainStretches = false;
    s.mainClipsToStage = false;
    s.perFrameHook = true;
    s.mainSetsPauseFlag = false;

    s.states = overlayStates();

    s.swaps = {{1, {K::Welcome, {K::Instruction, K::Credits, K::YouWin, K::YouLose}}},
               {4, {K::Tutorial, {K::Welcome, K::Container}}},
               {5, {K::Container, {K::Welcome, K::Tutorial}}},
               {6, {K::YouWin, {K::Tutorial, K::Container}}},
               {7, {K::YouLose, {K::Tutorial, K::Container}, false, true}}};

    s.clearFirst = Clear1::Standard;
    s.clear1Volumes = {40, 100};
    s.welcomeSetsLevel1 = true;
    s.welcomeSwapWhenHeld = {K::YouWin, K::Instruction, K::YouLose, K::Credits};
    s.welcomeStops = StopAt::BeforeInit;

    s.infoScreens = InfoScreens::Overlay;
    s.tutorialShowsPopup = true;
    s.tutorialStopsEffects = false;

    s.wonStops = StopAt::BeforeInit;
    s.lostStops = StopAt::BeforeInit;
    s.lostShowsPointer = true;

    s.levelStopsEffects = false;
    s.levelStartMusic = LevelMusicAtStart::OnReplay;
    s.replayMark = &EpisodeStatics::isReplay;
    s.sendsLevelViews = true;
    s.passStep = PassStep::Raise;

    s.leavesTimeline = false;
    s.setsLevelVolume = false;
    s.forwards = Forward::Down | Forward::Enter | Forward::Move | Forward::Out | Forward::Over | Forward::Up;

    s.pauseNeedsNoPopup = false;
    s.pauseMarks = true;
    s.resumeCallsRemove = true;
    s.resumeClick = S::SOUND_SELECTION;
    s.resumeVolumes = {40, 100};
    s.handlesPauseHome = true;

    s.tracksActive = true;
    s.activeSilencesPause = true;
    s.activeVolumes = {40, 100};

    s.clearMode = ClearMode::FirstPresent;
    s.clearOrder = {K::Container, K::Welcome, K::Tutorial, K::YouLose, K::YouWin};
    s.clearRules = removingClearRules();
    s.clearStopsAllMusics = true;

    s.closeQuits = true;
    s.resetGroups = Reset::ScoreArr | Reset::Star;

    s.screenClick = S::SOUND_SELECTION;
    s.endScreensHandBack = true;
    s.instructionBackCloses = true;
    s.creditsBackCloses = true;
    return s;
}

} // namespace cw
