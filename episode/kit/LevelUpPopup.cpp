/*
 * Two frame scripts added at construction carry the popup's behaviour: one closes it on frame 1,
 * the other opens it on the stop frame.
 */
#include "episode/kit/LevelUpPopup.hpp"

#include "runtime/Diagnostics.hpp"
#include "runtime/services/Services.hpp"

namespace cw {

LevelUpPopup::LevelUpPopup(int stopFrame, std::vector<std::string> startsAtStop)
    : stopFrame_(stopFrame), startsAtStop_(std::move(startsAtStop)) {}

LevelUpPopup::~LevelUpPopup() = default;

void LevelUpPopup::construct() {
    addFrameScript(1, [this] {
        stop();
        mouseEnabled = false;
    });
    const int stopAt = stopFrame_ > 0 ? stopFrame_ : frameOfLabel("end");
    // A stop on frame 1 would clash with the resting script there, so it is reported and no
    // opening script is added.
    if (stopAt <= 1) {
        rt::reportProblem(path() + ": a level-up popup needs a stop frame after frame 1");
        return;
    }
    addFrameScript(stopAt, [this] {
        stop();
        if (rt::services().cursor) rt::services().cursor->show();
        mouseEnabled = true;
        for (const auto& child : startsAtStop_)
            mc(child).gotoAndPlay(2);
    });
}

} // namespace cw
