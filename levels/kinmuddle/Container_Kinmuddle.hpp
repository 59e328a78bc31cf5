#pragma once
// Kinmuddle's level container.

#include "Kinmuddle.hpp"

#include "episode/LevelContainer.hpp"

namespace cw::kinmuddle {

class Container_Kinmuddle : public LevelContainer {
public:
    Container_Kinmuddle() : LevelContainer(Kinmuddle::settings(), Kinmuddle::statics()) {}
};

} // namespace cw::kinmuddle
