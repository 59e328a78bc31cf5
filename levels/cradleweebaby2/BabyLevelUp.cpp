/*
 * Keeps the level-up popup hidden until its frame 2, then shows it and notifies the host shell.
 */
#include "BabyLevelUp.hpp"

#include "runtime/services/HostApi.hpp"

namespace cw::cradleweebaby2 {

BabyLevelUp::BabyLevelUp() : LevelUpPopup(0, {"scoreBox.mySmiley"}) {}

void BabyLevelUp::construct() {
    LevelUpPopup::construct();
    visible = false;
    addFrameScript(2, [this] {
        visible = true;
        // parent() is the first step up and the loop adds three; a missing ancestor ends the climb
        // and nothing is reported.
        rt::DisplayObjectContainer* up = parent();
        for (int i = 1; up && i < 4; ++i)
            up = up->parent();
        if (auto* host = dynamic_cast<rt::HostApi*>(up)) host->showPopup();
    });
}

} // namespace cw::cradleweebaby2
