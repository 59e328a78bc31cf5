#pragma once
// The welcome screen: the episode's title screen, with its play, instructions, settings or credits
// buttons and, in three episodes, a welcome animation counted in frames.

#include "screens/EpisodeScreen.hpp"
#include "screens/EpisodeScreens.hpp"

namespace cw {

class WelcomeScreen : public EpisodeScreen {
public:
    WelcomeScreen(const EpisodeScreens& episode, EpisodeStatics& statics)
        : EpisodeScreen(episode, episode.welcome, statics) {}
};

} // namespace cw
