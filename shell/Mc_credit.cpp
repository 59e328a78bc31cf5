/*
 * Switches off mouse input for the clip's children from a script on frame 1.
 */
#include "shell/Mc_credit.hpp"

namespace shell {

Mc_credit::Mc_credit() {
    addFrameScript(1, [this] { mouseChildren = false; });
}

} // namespace shell
