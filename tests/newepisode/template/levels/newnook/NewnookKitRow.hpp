#pragma once
// Newnook's row of kit settings: how its level scores, rates, pauses and ends. Its level keeps one copy
// for the run; the kit's tests play their synthetic levels on it.

#include "episode/kit/KitSettings.hpp"

namespace cw::newnook {

KitSettings newnookKitRow();

} // namespace cw::newnook
