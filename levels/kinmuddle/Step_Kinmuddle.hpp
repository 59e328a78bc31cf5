#pragma once
// Kinmuddle's level base: every level class of the episode derives from it.

#include "Kinmuddle.hpp"

#include "episode/LevelBase.hpp"

namespace cw::kinmuddle {

class Step_Kinmuddle : public LevelBase {
public:
    Step_Kinmuddle() : LevelBase(Kinmuddle::settings(), Kinmuddle::statics()) {}
};

} // namespace cw::kinmuddle
