#pragma once
// The splash's bar display: rests on frame 1 until the preloader starts it, then runs to frame 150,
// where it holds and its start button `start2` becomes live. The start button takes the splash (`mc2`
// and `bar` of the host, two steps up) off the display for good.

#include "runtime/MovieClip.hpp"

namespace shell {

class Plume_preloader_BarDisplay_sg_gfxprecopy_90 : public rt::MovieClip {
public:
    static constexpr int READY_FRAME = 150;
    Plume_preloader_BarDisplay_sg_gfxprecopy_90();

private:
    void frame150();
    void playGame();
};

} // namespace shell
