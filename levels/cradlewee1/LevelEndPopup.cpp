/*
 * Hides scoreBox once the base class has built the popup and shows it when frame 2 runs; a popup
 * without that child is left alone.
 */
#include "LevelEndPopup.hpp"

namespace cw::cradlewee1 {

LevelEndPopup::LevelEndPopup() : LevelUpPopup(0, {"scoreBox.starRates"}) {}

void LevelEndPopup::construct() {
    LevelUpPopup::construct();
    if (auto* box = find("scoreBox")) box->visible = false;
    addFrameScript(2, [this] {
        if (auto* box = find("scoreBox")) box->visible = true;
    });
}

} // namespace cw::cradlewee1
