#pragma once
// Kinfold's level container.

#include "Kinfold.hpp"

#include "episode/LevelContainer.hpp"

namespace cw {

class Container_Kinfold : public LevelContainer {
public:
    Container_Kinfold() : LevelContainer(Kinfold::settings(), Kinfold::statics()) {}
};

} // namespace cw
