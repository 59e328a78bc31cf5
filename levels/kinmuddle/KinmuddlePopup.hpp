#pragma once
// The stand-in art's level-up popup: the library stops it on frames 1 and 15; this keeps it out of sight
// (and so out of reach of taps) while it rests closed on frame 1, and shows it from frame 2 on.

#include "runtime/MovieClip.hpp"

namespace cw::kinmuddle {

class KinmuddlePopup : public rt::MovieClip {
protected:
    void construct() override;
};

} // namespace cw::kinmuddle
