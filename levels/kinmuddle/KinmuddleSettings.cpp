#include "KinmuddleSettings.hpp"

#include "episode/SettingsBuilders.hpp"
#include "sound/SoundController_Kinmuddle.hpp"

namespace cw {

EpisodeSettings kinmuddleSettings() {
    using K = ScreenKind;
    using S = KinmuddleSounds;
    EpisodeSettings s = episodeRow<SoundController_Kinmuddle>(
        "Kinmuddle", "Container_Kinmuddle", "Step_Kinmuddle",
        {K::Welcome, K::Tutorial, K::Instruction, K::Credits, K::YouWin, K::YouLose, K::Pause, K::Exit},
        false, 4);
    s.form = LevelForm::Bubble;

    s.hasLinkSwitch = true;
    s.linksAtStart = true;
    s.gameStateStatic = false;

    s.backKey = BackKey::InMain;
    s.mainAsksHostLinks = true;
    s.mainAppliesMute = false;
    s.mainStretches = true;
    s.mainClipsToStage = true;
    s.perFrameHook = true;
    s.mainSetsPauseFlag = false;

    // Pause and resume leave the state alone.
    s.states = replacingStates();
    s.states.pause = "";
    s.states.resume = "";

    s.swaps = replacingSwaps({K::Instruction, K::Credits, K::YouWin, K::YouLose, K::Tutorial});

    s.clearFirst = Clear1::None;
    s.welcomeSetsLevel1 = false; // the won and lost screens set it, and nothing else leads back here
    s.welcomeSwapWhenHeld = {K::YouWin, K::Instruction, K::YouLose, K::Credits, K::Tutorial};
    s.welcomeStops = StopAt::AfterReset;
    s.welcomeRewinds = true;

    s.infoScreens = InfoScreens::ReplaceWelcome;
    s.infoStopsEffects = true;
    s.tutorialShowsPopup = true;
    s.tutorialStopsEffects = true;

    s.wonStops = StopAt::AfterSwap;
    s.lostStops = StopAt::AfterSwap;
    s.lostShowsPointer = true;

    s.levelStopsEffects = false;
    s.levelStartMusic = LevelMusicAtStart::None;
    s.sendsLevelViews = true;
    s.passStep = PassStep::Raise;

    s.leavesTimeline = false;
    s.setsLevelVolume = true;
    s.forwards = Forward::Down | Forward::Enter | Forward::Move | Forward::Out;

    s.pauseNeedsNoPopup = true;
    s.pauseMarks = false;
    s.resumeCallsRemove = true;
    s.resumeClick = S::SOUND_CLICK;
    s.resumeVolumes = {80, 100};
    s.handlesPauseHome = false;

    s.tracksActive = true;
    s.activeSilencesPause = true;
    s.activeVolumes = {80, 100};

    s.clearMode = ClearMode::ContainerThenFirstPresent;
    s.clearOrder = {K::Welcome, K::YouLose, K::YouWin, K::Tutorial, K::Instruction};
    s.clearRules = offFrameClearRules(true, {});
    s.clearStopsAllMusics = true;

    s.closeQuits = true;
    s.resetGroups = Reset::Totals | Reset::Star | Reset::StarCount;

    s.screenClick = S::SOUND_SELECTION;
    s.endScreensHandBack = true;
    s.instructionBackCloses = false;
    s.creditsBackCloses = false;
    s.screensHaveOffFrame = true;
    return s;
}

} // namespace cw
