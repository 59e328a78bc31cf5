#pragma once
// Stand-in for the level class Step3_Cookaroo: it shows its number and ends when told to (StandIn).

#include "Step_Cookaroo.hpp"

#include "episode/StandIn.hpp"

namespace cw {

class Step3_Cookaroo : public StandInLevel<Step_Cookaroo> {};

} // namespace cw
