#pragma once
// Kinouting's level base: every level class of the episode derives from it.

#include "Kinouting.hpp"

#include "episode/LevelBase.hpp"

namespace cw::kinouting {

class Step_Kinouting : public LevelBase {
public:
    Step_Kinouting() : LevelBase(Kinouting::settings(), Kinouting::statics()) {}
};

} // namespace cw::kinouting
