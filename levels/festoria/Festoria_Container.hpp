#pragma once
// Festoria's level container.

#include "Festoria.hpp"

#include "episode/LevelContainer.hpp"

namespace cw::festoria {

class Festoria_Container : public LevelContainer {
public:
    Festoria_Container() : LevelContainer(Festoria::settings(), Festoria::statics()) {}
};

} // namespace cw::festoria
