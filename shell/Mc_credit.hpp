#pragma once
// The credits clip: takes taps as a whole, so a tap anywhere on it reports the clip itself.

#include "runtime/MovieClip.hpp"

namespace shell {

class Mc_credit : public rt::MovieClip {
public:
    Mc_credit();
};

} // namespace shell
