#pragma once
// Cookaroo's level container.

#include "Cookaroo.hpp"

#include "episode/LevelContainer.hpp"

namespace cw::cookaroo {

class Container_Cookaroo : public LevelContainer {
public:
    Container_Cookaroo() : LevelContainer(Cookaroo::settings(), Cookaroo::statics()) {}
};

} // namespace cw::cookaroo
