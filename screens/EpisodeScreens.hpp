#pragma once
// Everything in which one episode's screens differ from another's: one row per episode, written in
// screens/episodes/<Episode>ScreenData.cpp from the tables of its screens, read by the shared classes.

#include "episode/clip/Clip.hpp"
#include "screens/EpisodeId.hpp"
#include "screens/LinkRow.hpp"
#include "screens/ScreenRow.hpp"
#include "screens/ToggleRow.hpp"

#include <string>
#include <vector>

namespace cw {

struct EpisodeScreens {
    EpisodeId id = EpisodeId{}; // set by every row
    bool hasLinkSwitch = true;  // the episode hides its link items while isOutGoingLinks is false
    int click = -1;             // the click effect of its screens
    int mouseOver = -1;         // the hover effect of its Back buttons, where they have one

    ScreenRow welcome{}, tutorial{}, instruction{}, credits{}, setting{}, pause{}, youWin{}, youLose{},
        exit{};
    ToggleRow music{}, effects{};
    LinkRow logo{};               // the family logo, NVLogo_<Episode> (Cookaroo: its logo clip)
    std::vector<LinkRow> links{}; // the other link clips of its screens
    std::vector<ClipRow> clips{}; // the screens' animation clips with frame actions
};

} // namespace cw
