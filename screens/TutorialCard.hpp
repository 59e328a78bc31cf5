#pragma once
// The how-to-play card before each level: one frame per level card, chosen from currentLevel on every
// init, and the start button.

#include "screens/EpisodeScreen.hpp"
#include "screens/EpisodeScreens.hpp"

namespace cw {

class TutorialCard : public EpisodeScreen {
public:
    TutorialCard(const EpisodeScreens& episode, EpisodeStatics& statics)
        : EpisodeScreen(episode, episode.tutorial, statics) {}

protected:
    bool runOwn(const Step& step) override;
};

} // namespace cw
