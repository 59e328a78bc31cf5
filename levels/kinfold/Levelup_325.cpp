/*
 * Builds on the base popup's construct and hangs the changes of taps, cursor and score box on
 * frames 1, 2 and 16.
 */
#include "Levelup_325.hpp"

#include "runtime/services/Services.hpp"

namespace cw::kinfold {

Levelup_325::Levelup_325() : LevelUpPopup(0) {}

void Levelup_325::construct() {
    LevelUpPopup::construct();
    addFrameScript(1, [this] {
        stop();
        // The cursor service can be absent, hence the test.
        if (rt::services().cursor) rt::services().cursor->show();
        mouseEnabled = false;
        mouseChildren = true;
        if (auto* box = find("scoreBox")) box->visible = false;
    });
    addFrameScript(2, [this] {
        if (auto* box = find("scoreBox")) box->visible = true;
    });
    addFrameScript(16, [this] {
        mouseEnabled = false;
        mouseChildren = false;
    });
}

} // namespace cw::kinfold
