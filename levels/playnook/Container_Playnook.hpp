/*
 * Ties the generic level container to Playnook's own settings and statics, so a caller supplies
 * only the levels.
 */
#pragma once
// Playnook's level container.

#include "Playnook.hpp"

#include "episode/LevelContainer.hpp"

namespace cw::playnook {

class Container_Playnook : public LevelContainer {
public:
    explicit Container_Playnook(rt::Levels levels)
        : LevelContainer(Playnook::settings(), Playnook::statics(), levels) {}
};

} // namespace cw::playnook
