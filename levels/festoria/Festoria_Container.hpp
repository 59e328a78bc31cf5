/*
 * Supplies the shared LevelContainer with this episode's settings and statics; the caller passes
 * in just the levels.
 */
#pragma once
// Festoria's level container.

#include "Festoria.hpp"

#include "episode/LevelContainer.hpp"

namespace cw::festoria {

class Festoria_Container : public LevelContainer {
public:
    explicit Festoria_Container(rt::Levels levels)
        : LevelContainer(Festoria::settings(), Festoria::statics(), levels) {}
};

} // namespace cw::festoria
