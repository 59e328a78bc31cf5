#pragma once
// Cradlewee's level container.

#include "Cradlewee.hpp"

#include "episode/LevelContainer.hpp"

namespace cw::cradlewee {

class Container_Cradlewee : public LevelContainer {
public:
    Container_Cradlewee() : LevelContainer(Cradlewee::settings(), Cradlewee::statics()) {}
};

} // namespace cw::cradlewee
