#pragma once
// Kinfold's level base: every level class of the episode derives from it.

#include "Kinfold.hpp"

#include "episode/LevelBase.hpp"

namespace cw::kinfold {

class Step_Kinfold : public LevelBase {
public:
    Step_Kinfold() : LevelBase(Kinfold::settings(), Kinfold::statics()) {}
};

} // namespace cw::kinfold
