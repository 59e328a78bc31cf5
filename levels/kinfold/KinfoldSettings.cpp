#include "KinfoldSettings.hpp"

#include "episode/SettingsBuilders.hpp"
#include "sound/SoundController_Kinfold.hpp"

namespace cw {

EpisodeSettings kinfoldSettings() {
    using K = ScreenKind;
    using S = KinfoldSounds;
    EpisodeSettings s = episodeRow<SoundController_Kinfold>(
        "Kinfold", "Container_Kinfold", "Step_Kinfold",
        {K::Welcome, K::Tutorial, K::Instruction, K::Credits, K::YouWin, K::YouLose, K::Pause, K::Exit},
        false, 4);
    s.form = LevelForm::Bubble;

    s.hasLinkSwitch = false; // its screens and levels keep their link items
    s.linksAtStart = true;
    s.gameStateStatic = false;

    s.backKey = BackKey::InMain;
    s.mainAsksHostLinks = false;
    s.mainAppliesMute = false;
    s.mainStretches = false;
    s.mainClipsToStage = false;
    s.perFrameHook = true;
    s.mainSetsPauseFlag = false;

    s.states = replacingStates();

    s.swaps = replacingSwaps({K::Instruction, K::Credits, K::YouWin, K::YouLose, K::Tutorial, K::Container});

    s.clearFirst = Clear1::None;
    s.welcomeSetsLevel1 = false; // the won and lost screens set it, and nothing else leads back here
    s.welcomeSwapWhenHeld = {K::YouWin, K::Instruction, K::YouLose, K::Credits, K::Tutorial, K::Container};
    s.welcomeStops = StopAt::AfterReset;
    s.welcomeRewinds = true;

    s.infoScreens = InfoScreens::ReplaceWelcome;
    s.infoStopsEffects = false;
    s.tutorialShowsPopup = true;
    s.tutorialStopsEffects = false;

    s.wonStops = 0;
    s.lostStops = 0;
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
    s.resumeClick = S::SOUND_SELECTION;
    s.resumeVolumes = {40, 100};
    s.handlesPauseHome = false;

    s.tracksActive = true;
    s.activeSilencesPause = true;
    s.activeVolumes = {40, 100};

    s.clearMode = ClearMode::Every;
    s.clearOrder = {K::Container, K::Welcome, K::YouLose, K::YouWin, K::Tutorial, K::Instruction};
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
