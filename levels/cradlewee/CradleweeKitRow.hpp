#pragma once
// Cradlewee's row of kit settings: how its levels score, rate, pause and end. Its levels keep one copy
// for the run; the kit's tests play their synthetic levels on it.

#include "episode/kit/KitSettings.hpp"

namespace cw::cradlewee {

KitSettings cradleweeKitRow();

} // namespace cw::cradlewee
