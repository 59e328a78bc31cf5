/*
 * Starts from a row built around the episode's sound controller, class names and screen list, then
 * assigns the fields that set this episode's flow. Whole-value assignments such as states come
 * before changes to their members, and that order has to be kept.
 */
#include "KinmuddleSettings.hpp"

#include "episode/SettingsBuilders.hpp"
#include "sound/SoundController_Kinmuddle.hpp"

namespace cw::kinmuddle {

EpisodeSettings kinmuddleSettings() {
    using K = ScreenKind;
    using S = KinmuddleSounds;
    EpisodeSettings s = episodeRow<SoundController_Kinmuddle>(
        "Kinmuddle", "Container_Kinmuddle", "Step_Kinmuddle",
        {K::Welcome, K::Tutorial, K::Instruction, K::Credits, K::YouWin, K::YouLose, K::Pause, K::Exit},
        false, 4);

    s.mainAsksHostLinks = true;
    s.mainAppliesMute = false;
    s.mainStretches = true;
    s.mainClipsToStage = true;

    // Pause and resume leave the state alone.
    s.states = replacingStates();
    // These two follow the assignment of replacingStates(), which would otherwise overwrite them.
    s.states.pause = "";
    s.states.resume = "";

    s.swaps = replacingSwaps({K::Instruction, K::Credits, K::YouWin, K::YouLose, K::Tutorial});

    s.clearFirst = Clear1::None;
    s.welcomeSetsLevel1 = false; // the won and lost screens set it, and nothing else leads back here
    s.welcomeSwapWhenHeld = {K::YouWin, K::Instruction, K::YouLose, K::Credits, K::Tutorial};
    s.welcomeRewinds = true;

    s.infoScreens = InfoScreens::ReplaceWelcome;
    s.infoStopsEffects = true;
    s.tutorialStopsEffects = true;

    s.wonStops = StopAt::AfterSwap;
    s.lostStops = StopAt::AfterSwap;

    s.sendsLevelViews = true;

    s.setsLevelVolume = true;

    s.pauseNeedsNoPopup = true;
    s.resumeClick = S::SOUND_CLICK;
    // The same pair as activeVolumes below, so resuming brings back the volumes used in play;
    // change both together.
    s.resumeVolumes = {80, 100};
    s.handlesPauseHome = false;

    s.activeVolumes = {80, 100};

    s.clearMode = ClearMode::ContainerThenFirstPresent;
    // The clear mode looks for the first screen present, so the order of this list decides which
    // one is taken when several are there.
    s.clearOrder = {K::Welcome, K::YouLose, K::YouWin, K::Tutorial, K::Instruction};
    s.clearRules = offFrameClearRules(true, {});

    s.screenClick = S::SOUND_SELECTION;
    s.creditsBackCloses = false;
    s.screensHaveOffFrame = true;
    return s;
}

} // namespace cw::kinmuddle
