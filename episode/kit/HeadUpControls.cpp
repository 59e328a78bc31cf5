#include "episode/kit/HeadUpControls.hpp"

namespace cw {

bool HeadUpControls::useButton() {
    if (buttonUsed_) return false;
    buttonUsed_ = true;
    return true;
}

} // namespace cw
