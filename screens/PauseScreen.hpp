#pragma once
// The pause screen over the level's snapshot: resume, home where the episode has it, the mute
// switches (which only record the choice until resume) and a hand cursor that follows the pointer.

#include "screens/EpisodeScreen.hpp"
#include "screens/EpisodeScreens.hpp"

namespace cw {

class PauseScreen : public EpisodeScreen {
public:
    PauseScreen(const EpisodeScreens& episode, EpisodeStatics& statics)
        : EpisodeScreen(episode, episode.pause, statics) {}
};

} // namespace cw
