/*
 * Hands the episode's one settings row and shared state, with the levels it is given, to
 * LevelContainer, and adds nothing further.
 */
#pragma once
// Cradlewee's level container.

#include "Cradlewee.hpp"

#include "episode/LevelContainer.hpp"

namespace cw::cradlewee {

class Container_Cradlewee : public LevelContainer {
public:
    explicit Container_Cradlewee(rt::Levels levels)
        : LevelContainer(Cradlewee::settings(), Cradlewee::statics(), levels) {}
};

} // namespace cw::cradlewee
