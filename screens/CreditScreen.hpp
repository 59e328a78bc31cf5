#pragma once
// The credits page: the makers' names, a Back button and the site links.

#include "screens/EpisodeScreen.hpp"
#include "screens/EpisodeScreens.hpp"

namespace cw {

class CreditScreen : public EpisodeScreen {
public:
    CreditScreen(const EpisodeScreens& episode, EpisodeStatics& statics)
        : EpisodeScreen(episode, episode.credits, statics) {}
};

} // namespace cw
