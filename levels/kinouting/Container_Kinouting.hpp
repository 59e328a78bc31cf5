/*
 * Binds the shared level container to Kinouting's one settings row and one run state, passing the
 * levels through as given.
 */
#pragma once
// Kinouting's level container.

#include "Kinouting.hpp"

#include "episode/LevelContainer.hpp"

namespace cw::kinouting {

class Container_Kinouting : public LevelContainer {
public:
    explicit Container_Kinouting(rt::Levels levels)
        : LevelContainer(Kinouting::settings(), Kinouting::statics(), levels) {}
};

} // namespace cw::kinouting
