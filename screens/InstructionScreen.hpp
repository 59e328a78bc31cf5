#pragma once
// The instructions page: art that explains the game, and a Back button.

#include "screens/EpisodeScreen.hpp"
#include "screens/EpisodeScreens.hpp"

namespace cw {

class InstructionScreen : public EpisodeScreen {
public:
    InstructionScreen(const EpisodeScreens& episode, EpisodeStatics& statics)
        : EpisodeScreen(episode, episode.instruction, statics) {}
};

} // namespace cw
