#pragma once
// Kinouting's level container.

#include "Kinouting.hpp"

#include "episode/LevelContainer.hpp"

namespace cw::kinouting {

class Container_Kinouting : public LevelContainer {
public:
    Container_Kinouting() : LevelContainer(Kinouting::settings(), Kinouting::statics()) {}
};

} // namespace cw::kinouting
