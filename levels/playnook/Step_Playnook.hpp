#pragma once
// Playnook's level base: every level class of the episode derives from it.

#include "Playnook.hpp"

#include "episode/LevelBase.hpp"

namespace cw::playnook {

class Step_Playnook : public LevelBase {
public:
    Step_Playnook() : LevelBase(Playnook::settings(), Playnook::statics()) {}
};

} // namespace cw::playnook
