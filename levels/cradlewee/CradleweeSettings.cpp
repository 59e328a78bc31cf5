/*
 * Builds the episode's settings by taking the common row from episodeRow() and then overwriting
 * the fields in which this episode differs. The assignments must follow that call, since it
 * supplies the whole row. The result is returned by value, and Cradlewee::settings() keeps the one
 * copy.
 */
#include "CradleweeSettings.hpp"

#include "episode/SettingsBuilders.hpp"
#include "sound/SoundController_Cradlewee.hpp"

namespace cw::cradlewee {

EpisodeSettings cradleweeSettings() {
    using K = ScreenKind;
    using S = CradleweeSounds;
    EpisodeSettings s = episodeRow<SoundController_Cradlewee>(
        "Cradlewee", "Container_Cradlewee", "Step_Cradlewee",
        {K::Welcome, K::Tutorial, K::Instruction, K::Credits, K::YouWin, K::YouLose, K::Pause, K::Exit},
        false, 4);

    s.mainAppliesMute = false;

    s.states = replacingStates();

    // The same six screens stand in welcomeSwapWhenHeld below, in another order; a screen added to
    // one list probably belongs in the other.
    s.swaps = replacingSwaps({K::Instruction, K::Credits, K::YouWin, K::YouLose, K::Tutorial, K::Container});
    s.swapSteps[K::Welcome] = {.takenDown = {{"animBaby", 1}},
                               .stopsTakenDown = {S::SOUND_LAUGHWEL},
                               .placed = {{"animBaby", 2, true}}};

    s.clearFirst = Clear1::None;
    s.welcomeSetsLevel1 = false; // the won and lost screens set it, and nothing else leads back here
    s.welcomeSwapWhenHeld = {K::YouWin, K::Instruction, K::YouLose, K::Credits, K::Tutorial, K::Container};

    s.infoScreens = InfoScreens::ReplaceWelcome;
    s.tutorialStopsEffects = true;

    s.wonStops = StopAt::AfterSwap;
    s.lostStops = StopAt::AfterSwap;

    s.setsLevelVolume = true;
    s.forwards = Forward::Down | Forward::Enter | Forward::Move;

    s.pauseNeedsNoPopup = true;
    s.resumeCallsRemove = false;
    s.handlesPauseHome = false;

    s.activeSilencesPause = false; // still 0 from the pause

    s.clearMode = ClearMode::Every;
    // A list of its own, apart from the swap lists: it holds Welcome and leaves out Credits.
    s.clearOrder = {K::Container, K::Welcome, K::YouLose, K::YouWin, K::Tutorial, K::Instruction};
    s.clearRules = offFrameClearRules(false, {S::SOUND_LAUGHWEL});

    s.screenClick = S::SOUND_CLICK;
    s.creditsBackCloses = false;
    s.screensHaveOffFrame = true;
    return s;
}

} // namespace cw::cradlewee
