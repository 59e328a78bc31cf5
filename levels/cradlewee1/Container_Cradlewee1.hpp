/*
 * Builds the level container from the settings row and the statics that Cradlewee1 holds, so the
 * container and the document work on the same state.
 */
#pragma once
// Cradlewee1's level container.

#include "Cradlewee1.hpp"

#include "episode/LevelContainer.hpp"

namespace cw::cradlewee1 {

class Container_Cradlewee1 : public LevelContainer {
public:
    explicit Container_Cradlewee1(rt::Levels levels)
        : LevelContainer(Cradlewee1::settings(), Cradlewee1::statics(), levels) {}
};

} // namespace cw::cradlewee1
