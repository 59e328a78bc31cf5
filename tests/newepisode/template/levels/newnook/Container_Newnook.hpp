/*
 * Builds the level container by handing its base Newnook's settings, the shared statics and the
 * caller's levels.
 */
#pragma once
// Newnook's level container.

#include "Newnook.hpp"

#include "episode/LevelContainer.hpp"

namespace cw::newnook {

class Container_Newnook : public LevelContainer {
public:
    explicit Container_Newnook(rt::Levels levels)
        : LevelContainer(Newnook::settings(), Newnook::statics(), levels) {}
};

} // namespace cw::newnook
