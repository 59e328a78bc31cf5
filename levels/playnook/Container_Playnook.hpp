#pragma once
// Playnook's level container.

#include "Playnook.hpp"

#include "episode/LevelContainer.hpp"

namespace cw::playnook {

class Container_Playnook : public LevelContainer {
public:
    Container_Playnook() : LevelContainer(Playnook::settings(), Playnook::statics()) {}
};

} // namespace cw::playnook
