#pragma once
// Stand-in for the level class Step1_Playnook: it shows its number and ends when told to (StandIn).

#include "Step_Playnook.hpp"

#include "episode/StandIn.hpp"

namespace cw {

class Step1_Playnook : public StandInLevel<Step_Playnook> {};

} // namespace cw
