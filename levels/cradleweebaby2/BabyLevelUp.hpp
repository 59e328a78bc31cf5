#pragma once
// The episode's level-up popup: the kit's popup (stop on "end", input there, the smiley stars started),
// hidden while it rests closed on frame 1 so that its buttons cover nothing of the level, and reporting
// one more popup view to the host shell, four parents up, as it starts to come in.

#include "episode/kit/LevelUpPopup.hpp"

namespace cw::cradleweebaby2 {

class BabyLevelUp : public LevelUpPopup {
public:
    BabyLevelUp();

protected:
    void construct() override;
};

} // namespace cw::cradleweebaby2
