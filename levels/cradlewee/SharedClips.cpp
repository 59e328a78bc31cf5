// The clips that the four levels share besides the bubbles and the popup: the popup's Next button and
// the container clip of the art.

#include "LevelClips.hpp"
#include "Step_Cradlewee.hpp"

namespace cw::cradlewee {

using namespace clip;

namespace {

// A tap anywhere on the Next button reports the button itself.
void restsWhole(Clip& c) {
    c.stop();
    c.mouseChildren = false;
}

} // namespace

const std::vector<ClipRow>& sharedClips() {
    static const std::vector<ClipRow> rows{
        {"levelupbtn_489", {{1, {restsWhole}}, {2, {restsWhole}}, {3, {stop()}}}, 3},
        {"Symbol96_571", {{1, {[](Clip& c) { c.mouseChildren = true; }}}}, 1},
    };
    static const std::vector<ClipRow> served = serving(2, isA<Step_Cradlewee>, rows);
    return served;
}

} // namespace cw::cradlewee
