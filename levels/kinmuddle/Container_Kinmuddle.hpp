/*
 * Binds the shared level container to the episode's one settings row and one statics object,
 * passing the levels handle on.
 */
#pragma once
// Kinmuddle's level container.

#include "Kinmuddle.hpp"

#include "episode/LevelContainer.hpp"

namespace cw::kinmuddle {

class Container_Kinmuddle : public LevelContainer {
public:
    explicit Container_Kinmuddle(rt::Levels levels)
        : LevelContainer(Kinmuddle::settings(), Kinmuddle::statics(), levels) {}
};

} // namespace cw::kinmuddle
