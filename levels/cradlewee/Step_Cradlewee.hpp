#pragma once
// Cradlewee's level base: every level class of the episode derives from it.

#include "Cradlewee.hpp"

#include "episode/LevelBase.hpp"

namespace cw::cradlewee {

class Step_Cradlewee : public LevelBase {
public:
    Step_Cradlewee() : LevelBase(Cradlewee::settings(), Cradlewee::statics()) {}
};

} // namespace cw::cradlewee
