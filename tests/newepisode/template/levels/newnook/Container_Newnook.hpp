#pragma once
// Newnook's level container.

#include "Newnook.hpp"

#include "episode/LevelContainer.hpp"

namespace cw::newnook {

class Container_Newnook : public LevelContainer {
public:
    Container_Newnook() : LevelContainer(Newnook::settings(), Newnook::statics()) {}
};

} // namespace cw::newnook
