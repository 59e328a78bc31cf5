/*
 * Button mode is switched on by a frame script, not during construction.
 */
#include "shell/buttonspre_97.hpp"

namespace shell {

buttonspre_97::buttonspre_97() {
    addFrameScript(1, [this] { buttonMode = true; });
}

} // namespace shell
