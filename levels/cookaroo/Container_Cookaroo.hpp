/*
 * Hands the episode's one settings row and shared statics, with the caller's levels, to the common
 * level container.
 */
#pragma once
// Cookaroo's level container.

#include "Cookaroo.hpp"

#include "episode/LevelContainer.hpp"

namespace cw::cookaroo {

class Container_Cookaroo : public LevelContainer {
public:
    explicit Container_Cookaroo(rt::Levels levels)
        : LevelContainer(Cookaroo::settings(), Cookaroo::statics(), levels) {}
};

} // namespace cw::cookaroo
