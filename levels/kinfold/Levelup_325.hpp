#pragma once
// The level-end popup of the four sibling-care levels: it rests closed on frame 1 (its score box out of
// sight, its children taking taps, itself not), plays in from frame 2, and rests on frame 15, "end",
// where it takes taps itself and Next acts. Its frame 16, never reached by play, takes no taps at all.

#include "episode/kit/LevelUpPopup.hpp"

namespace cw::kinfold {

class Levelup_325 : public LevelUpPopup {
public:
    Levelup_325();

protected:
    void construct() override;
};

} // namespace cw::kinfold
