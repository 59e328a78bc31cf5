/*
 * Runs the base set-up, then scripts frame 1 to hide the popup, 2 to show it and 18 to rewind it.
 */
#include "Levelup_485.hpp"

namespace cw::cradlewee {

void Levelup_485::construct() {
    LevelUpPopup::construct();
    addFrameScript(1, [this] {
        stop();
        mouseEnabled = false;
        visible = false;
    });
    addFrameScript(2, [this] { visible = true; });
    addFrameScript(18, [this] { gotoAndStop(1); });
}

} // namespace cw::cradlewee
