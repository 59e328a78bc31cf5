#pragma once
// Festoria's level base: every level class of the episode derives from it.

#include "Festoria.hpp"

#include "episode/LevelBase.hpp"

namespace cw::festoria {

class Festoria_Step : public LevelBase {
public:
    Festoria_Step() : LevelBase(Festoria::settings(), Festoria::statics()) {}
};

} // namespace cw::festoria
