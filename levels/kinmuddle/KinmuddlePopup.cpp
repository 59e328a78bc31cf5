/*
 * Switches visibility on frames 1 and 2; later frames inherit it.
 */
#include "KinmuddlePopup.hpp"

namespace cw::kinmuddle {

void KinmuddlePopup::construct() {
    addFrameScript(1, [this] { visible = false; });
    addFrameScript(2, [this] { visible = true; });
}

} // namespace cw::kinmuddle
