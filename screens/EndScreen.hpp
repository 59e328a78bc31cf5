#pragma once
// What the won and lost screens share: printing the run's total into their `finalScore` field, where the
// art has one, and forming and showing the episode rating.

#include "screens/EpisodeScreen.hpp"

namespace cw {

class EndScreen : public EpisodeScreen {
public:
    using EpisodeScreen::EpisodeScreen;

    void updateScore();
    void updateStar();

protected:
    bool runOwn(const Step& step) override;
};

} // namespace cw
