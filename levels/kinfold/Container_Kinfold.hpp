#pragma once
// Kinfold's level container.

#include "Kinfold.hpp"

#include "episode/LevelContainer.hpp"

namespace cw::kinfold {

class Container_Kinfold : public LevelContainer {
public:
    Container_Kinfold() : LevelContainer(Kinfold::settings(), Kinfold::statics()) {}
};

} // namespace cw::kinfold
