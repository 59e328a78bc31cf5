/*
 * Builds the episode's settings by value: episodeRow supplies a whole row from the names, the
 * screen kinds and the sound controller, and the assignments after it adjust single fields. They
 * must stay after that call, since it fills the entire row.
 */
#include "KinfoldSettings.hpp"

#include "episode/SettingsBuilders.hpp"
#include "sound/SoundController_Kinfold.hpp"

namespace cw::kinfold {

EpisodeSettings kinfoldSettings() {
    using K = ScreenKind;
    using S = KinfoldSounds;
    EpisodeSettings s = episodeRow<SoundController_Kinfold>(
        "Kinfold", "Container_Kinfold", "Step_Kinfold",
        {K::Welcome, K::Tutorial, K::Instruction, K::Credits, K::YouWin, K::YouLose, K::Pause, K::Exit},
        false, 4);

    s.hasLinkSwitch = false; // its screens and levels keep their link items

    s.mainAppliesMute = false;

    s.states = replacingStates();

    s.swaps = replacingSwaps({K::Instruction, K::Credits, K::YouWin, K::YouLose, K::Tutorial, K::Container});

    s.clearFirst = Clear1::None;
    s.welcomeSetsLevel1 = false; // the won and lost screens set it, and nothing else leads back here
    // Names the same six kinds as the swaps above, in another order; a screen added to one list
    // probably concerns the other.
    s.welcomeSwapWhenHeld = {K::YouWin, K::Instruction, K::YouLose, K::Credits, K::Tutorial, K::Container};
    s.welcomeRewinds = true;

    s.infoScreens = InfoScreens::ReplaceWelcome;

    s.wonStops = 0;

    s.sendsLevelViews = true;

    s.setsLevelVolume = true;

    s.pauseNeedsNoPopup = true;
    // The same sound as screenClick below, so resuming sounds like any other screen click.
    s.resumeClick = S::SOUND_SELECTION;
    s.handlesPauseHome = false;

    s.clearMode = ClearMode::Every;
    s.clearOrder = {K::Container, K::Welcome, K::YouLose, K::YouWin, K::Tutorial, K::Instruction};
    s.clearRules = offFrameClearRules(true, {});

    s.screenClick = S::SOUND_SELECTION;
    s.creditsBackCloses = false;
    s.screensHaveOffFrame = true;
    return s;
}

} // namespace cw::kinfold
