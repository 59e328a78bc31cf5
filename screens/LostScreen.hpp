#pragma once
// The lost screen after a failed level: the total so far, a short scene, Play Again (and a replay
// name in three episodes) and, in seven episodes, the return to the menu 60 frames after it appears.

#include "screens/EndScreen.hpp"
#include "screens/EpisodeScreens.hpp"

namespace cw {

class LostScreen : public EndScreen {
public:
    LostScreen(const EpisodeScreens& episode, EpisodeStatics& statics)
        : EndScreen(episode, episode.youLose, statics) {}
};

} // namespace cw
