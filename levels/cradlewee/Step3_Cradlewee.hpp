#pragma once
// Stand-in for the level class Step3_Cradlewee: it shows its number and ends when told to (StandIn).

#include "Step_Cradlewee.hpp"

#include "episode/StandIn.hpp"

namespace cw {

class Step3_Cradlewee : public StandInLevel<Step_Cradlewee> {};

} // namespace cw
