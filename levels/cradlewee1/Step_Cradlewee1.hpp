#pragma once
// Cradlewee1's level base: every level class of the episode derives from it.

#include "Cradlewee1.hpp"

#include "episode/LevelBase.hpp"

namespace cw::cradlewee1 {

class Step_Cradlewee1 : public LevelBase {
public:
    Step_Cradlewee1() : LevelBase(Cradlewee1::settings(), Cradlewee1::statics()) {}
};

} // namespace cw::cradlewee1
