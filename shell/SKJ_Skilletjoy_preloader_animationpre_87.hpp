#pragma once
// The splash's preloader animation: plays its intro, then on frame 12 holds and starts its children
// `bar1` and `bar` (the bar display).

#include "runtime/MovieClip.hpp"

namespace shell {

class SKJ_Skilletjoy_preloader_animationpre_87 : public rt::MovieClip {
public:
    SKJ_Skilletjoy_preloader_animationpre_87();

private:
    void frame12();
};

} // namespace shell
