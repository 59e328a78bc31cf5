#pragma once
// Newnook's level base: every level class of the episode derives from it.

#include "Newnook.hpp"

#include "episode/LevelBase.hpp"

namespace cw::newnook {

class Step_Newnook : public LevelBase {
public:
    Step_Newnook() : LevelBase(Newnook::settings(), Newnook::statics()) {}
};

} // namespace cw::newnook
