#pragma once
// Cookaroo's level base: every level class of the episode derives from it.

#include "Cookaroo.hpp"

#include "episode/LevelBase.hpp"

namespace cw::cookaroo {

class Step_Cookaroo : public LevelBase {
public:
    Step_Cookaroo() : LevelBase(Cookaroo::settings(), Cookaroo::statics()) {}
};

} // namespace cw::cookaroo
