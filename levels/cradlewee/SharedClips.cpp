// The clips that the four levels share besides the bubbles and the popup: the popup's Next button and
// the container clip of the art.

#include "LevelClips.hpp"

namespace cw {

namespace {

// A tap anywhere on the Next button reports the button itself.
void restsWhole(ScriptedClip& c) {
    c.stop();
    c.mouseChildren = false;
}

} // namespace

const std::vector<ClipScript>& sharedClips() {
    static const std::vector<ClipScript> clips{
        {"levelupbtn_489", {{1, restsWhole}, {2, restsWhole}, {3, stopHere()}}},
        {"Symbol96_571", {{1, [](ScriptedClip& c) { c.mouseChildren = true; }}}},
    };
    return clips;
}

} // namespace cw
