/*
 * Builds the episode's settings row in two stages: episodeRow makes a complete row, then the
 * assignments overwrite single fields. Newnook::settings() keeps one copy, which the document, the
 * container, the level base and the module registration all receive, so a change here reaches each
 * of them.
 */
#include "NewnookSettings.hpp"

#include "episode/SettingsBuilders.hpp"
#include "sound/EpisodeSoundController.hpp"
#include "sound/catalogues/NewnookSounds.hpp"

namespace cw::newnook {

EpisodeSettings newnookSettings() {
    using K = ScreenKind;
    using S = NewnookSounds;
    // Has to come first, as it sets the whole row. The two class names are spelled as
    // registerModule registers them.
    EpisodeSettings s = episodeRow<EpisodeSoundController<NewnookSounds>>(
        "Newnook", "Container_Newnook", "Step_Newnook",
        {K::Welcome, K::Tutorial, K::Instruction, K::Credits, K::YouWin, K::YouLose, K::Pause, K::Exit},
        false, 1);

    s.hasLinkSwitch = false; // its screens and levels keep their link items

    s.mainAppliesMute = false;

    s.states = replacingStates();

    s.swaps = replacingSwaps({K::Instruction, K::Credits, K::YouWin, K::YouLose, K::Tutorial, K::Container});

    s.clearFirst = Clear1::None;
    s.welcomeSetsLevel1 = false; // the won and lost screens set it, and nothing else leads back here
    // Holds the same six kinds as the swaps above, in another order; a new screen kind needs a
    // decision in both lists.
    s.welcomeSwapWhenHeld = {K::YouWin, K::Instruction, K::YouLose, K::Credits, K::Tutorial, K::Container};
    s.welcomeRewinds = true;

    s.infoScreens = InfoScreens::ReplaceWelcome;

    s.wonStops = 0;

    s.sendsLevelViews = true;

    s.setsLevelVolume = true;

    s.pauseNeedsNoPopup = true;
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

} // namespace cw::newnook
