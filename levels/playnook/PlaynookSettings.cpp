#include "PlaynookSettings.hpp"

#include "episode/EpisodeStatics.hpp"
#include "episode/SettingsBuilders.hpp"
#include "sound/SoundController_Playnook.hpp"

namespace cw {

EpisodeSettings playnookSettings() {
    using K = ScreenKind;
    using S = PlaynookSounds;
    EpisodeSettings s =
        episodeRow<SoundController_Playnook>("Playnook", "Container_Playnook", "Step_Playnook",
                                             {K::Welcome, K::Tutorial, K::Instruction, K::Setting, K::Credits,
                                              K::YouWin, K::YouLose, K::Pause, K::Exit},
                                             false, 5);
    s.form = LevelForm::Hint;

    s.hasLinkSwitch = true;
    s.linksAtStart = false;
    s.gameStateStatic = false;

    s.backKey = BackKey::InMain;
    s.mainAsksHostLinks = false;
    s.mainAppliesMute = true;
    s.mainStretches = true;
    s.mainClipsToStage = false;
    s.perFrameHook = true;
    s.mainSetsPauseFlag = true;

    s.states = overlayStates();

    s.swaps = {{1, {K::Welcome, {K::Instruction, K::Credits, K::YouWin, K::Setting, K::Container}}},
               {2, {K::Tutorial, {K::Welcome, K::Container}}},
               {3, {K::Container, {K::Welcome, K::Tutorial}}},
               {4, {K::YouWin, {K::Container}}},
               {5, {K::YouLose, {K::Container}, false, true}}};
    s.swapSteps[K::YouWin].takenDown = {{"mySmiley", 1}};

    s.clearFirst = Clear1::Standard;
    s.clear1Volumes = {40, 100};
    s.welcomeSetsLevel1 = true;
    s.welcomeSwapWhenHeld = {K::YouWin, K::Instruction, K::YouLose, K::Credits};
    s.welcomeStops = StopAt::AfterReset | StopAt::AfterSwap;

    s.infoScreens = InfoScreens::Overlay;
    s.tutorialShowsPopup = true;
    s.tutorialStopsEffects = false;

    s.wonStops = StopAt::BeforeInit;
    s.wonExtraEffect = S::SOUND_BYEALL;
    s.lostStops = StopAt::BeforeInit | StopAt::AfterSwap;
    s.lostShowsPointer = false;
    s.lostBeforeInit = {{"animbaby", 1}, {"animbaby.inbaby", 2, true}};

    s.levelStopsEffects = true;
    s.levelStartMusic = LevelMusicAtStart::OnReplay;
    s.replayMark = &EpisodeStatics::isReplayCalled;
    s.sendsLevelViews = false;

    s.leavesTimeline = false;
    s.setsLevelVolume = false;
    s.forwards =
        Forward::Down | Forward::Enter | Forward::Move | Forward::Out | Forward::Over | Forward::Roll;

    s.pauseNeedsNoPopup = false;
    s.pauseMarks = true;
    s.resumeCallsRemove = true;
    s.resumeClick = S::SOUND_CLICK;
    s.resumeVolumes = {80, 80};
    s.handlesPauseHome = true;

    s.tracksActive = true;
    s.activeSilencesPause = true;
    s.activeVolumes = {60, 80};

    s.clearMode = ClearMode::FirstPresent;
    s.clearOrder = {K::Container, K::Welcome, K::Tutorial, K::YouLose, K::YouWin};
    s.clearRules = removingClearRules();
    s.clearRules[K::YouWin].ifChild = {{"mySmiley", 1}};
    s.clearStopsAllMusics = true;

    s.closeQuits = true;
    s.resetGroups = Reset::FinalScore | Reset::Totals | Reset::Star | Reset::StarCount | Reset::LevelAndBonus;

    s.screenClick = S::SOUND_CLICK;
    s.endScreensHandBack = true;
    s.instructionBackCloses = false;
    s.creditsBackCloses = true;
    return s;
}

} // namespace cw
