/*
 * Stops this clip on frame 12 and sets its two bar children playing from there.
 */
#include "shell/SKJ_Skilletjoy_preloader_animationpre_87.hpp"

namespace shell {

SKJ_Skilletjoy_preloader_animationpre_87::SKJ_Skilletjoy_preloader_animationpre_87() {
    addFrameScript(12, [this] { frame12(); });
}

void SKJ_Skilletjoy_preloader_animationpre_87::frame12() {
    stop();
    mc("bar1").play();
    mc("bar").play();
}

} // namespace shell
