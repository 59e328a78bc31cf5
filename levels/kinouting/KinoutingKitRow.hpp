#pragma once
// Kinouting's row of kit settings: how its levels score, rate, pause and end. Its levels keep one copy
// for the run; the kit's tests play their synthetic levels on it.

#include "episode/kit/KitSettings.hpp"

namespace cw::kinouting {

KitSettings kinoutingKitRow();

} // namespace cw::kinouting
