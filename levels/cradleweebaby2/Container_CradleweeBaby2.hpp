/*
 * Binds the shared level container to this episode by passing on its settings row, its statics and
 * the caller's levels.
 */
#pragma once
// CradleweeBaby2's level container.

#include "CradleweeBaby2.hpp"

#include "episode/LevelContainer.hpp"

namespace cw::cradleweebaby2 {

class Container_CradleweeBaby2 : public LevelContainer {
public:
    explicit Container_CradleweeBaby2(rt::Levels levels)
        : LevelContainer(CradleweeBaby2::settings(), CradleweeBaby2::statics(), levels) {}
};

} // namespace cw::cradleweebaby2
