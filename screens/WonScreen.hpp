#pragma once
// The won screen after the last level: the run's total and rating, the characters' celebration, Play
// Again and, in seven episodes, the return to the menu 60 frames after it appears.

#include "screens/EndScreen.hpp"
#include "screens/EpisodeScreens.hpp"

namespace cw {

class WonScreen : public EndScreen {
public:
    WonScreen(const EpisodeScreens& episode, EpisodeStatics& statics)
        : EndScreen(episode, episode.youWin, statics) {}
};

} // namespace cw
