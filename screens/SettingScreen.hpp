#pragma once
// The settings overlay over the welcome: the music and effects toggles, credits, back and link buttons.

#include "screens/EpisodeScreen.hpp"
#include "screens/EpisodeScreens.hpp"

namespace cw {

class SettingScreen : public EpisodeScreen {
public:
    SettingScreen(const EpisodeScreens& episode, EpisodeStatics& statics)
        : EpisodeScreen(episode, episode.setting, statics) {}
};

} // namespace cw
