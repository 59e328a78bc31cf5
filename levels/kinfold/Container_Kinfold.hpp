/*
 * Joins the shared level container to Kinfold's own settings and statics; the caller supplies only
 * the levels.
 */
#pragma once
// Kinfold's level container.

#include "Kinfold.hpp"

#include "episode/LevelContainer.hpp"

namespace cw::kinfold {

class Container_Kinfold : public LevelContainer {
public:
    explicit Container_Kinfold(rt::Levels levels)
        : LevelContainer(Kinfold::settings(), Kinfold::statics(), levels) {}
};

} // namespace cw::kinfold
