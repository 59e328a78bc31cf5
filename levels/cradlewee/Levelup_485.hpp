#pragma once
// The level-up popup of this episode's levels: the kit's popup resting on frame 10, hidden while it is
// closed on frame 1 (its score box is written before it plays in), and back to frame 1 from frame 18.

#include "episode/kit/LevelUpPopup.hpp"

namespace cw::cradlewee {

class Levelup_485 : public LevelUpPopup {
public:
    Levelup_485() : LevelUpPopup(10) {}

protected:
    void construct() override;
};

} // namespace cw::cradlewee
