#pragma once
// Stand-in for the level class Step3_Cradlewee1: it shows its number and ends when told to (StandIn).

#include "Step_Cradlewee1.hpp"

#include "episode/StandIn.hpp"

namespace cw {

class Step3_Cradlewee1 : public StandInLevel<Step_Cradlewee1> {};

} // namespace cw
