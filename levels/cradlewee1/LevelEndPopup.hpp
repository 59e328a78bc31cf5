#pragma once
// The level-end popup `Levelup_381`: the kit's popup (rest on frame 1, stop on "end" and start the star
// row), whose score box stays out of sight and out of reach until the popup is played in.

#include "episode/kit/LevelUpPopup.hpp"

namespace cw::cradlewee1 {

class LevelEndPopup : public LevelUpPopup {
public:
    LevelEndPopup();

protected:
    void construct() override;
};

} // namespace cw::cradlewee1
