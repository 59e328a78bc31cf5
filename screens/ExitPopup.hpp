#pragma once
// The episode's own quit question: a dimming patch fades in and the question panel drops in from above
// the stage; its yes and no buttons answer only once the panel has arrived (`canClick`).

#include "screens/EpisodeScreen.hpp"
#include "screens/EpisodeScreens.hpp"

#include <memory>
#include <vector>

namespace rt {
class Tween;
}

namespace cw {

class ExitPopup : public EpisodeScreen {
public:
    static constexpr double PANEL_X = 400, PANEL_START_Y = -240, PANEL_Y = 265, PANEL_SECONDS = 0.6;
    static constexpr double PATCH_X = 400, PATCH_Y = 240, PATCH_ALPHA = 0.9, PATCH_SECONDS = 0.2;

    ExitPopup(const EpisodeScreens& episode, EpisodeStatics& statics);
    ~ExitPopup() override;

    // The panel's tween has arrived.
    void exitComplete();

protected:
    bool runOwn(const Step& step) override;

private:
    void enter();
    std::vector<std::shared_ptr<rt::Tween>> tweens_;
};

} // namespace cw
