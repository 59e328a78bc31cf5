#pragma once
// The episode's wish bubbles: the kit's bubble, whose picture (its child `hint`) shows only while the
// bubble is open, so a served wish leaves no caption behind.

#include "episode/kit/WishBubble.hpp"

namespace cw {

class Cradlewee1Bubble : public WishBubble {
protected:
    void construct() override;
};

} // namespace cw
