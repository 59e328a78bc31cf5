#pragma once
// Stand-in for the level class Step1_Kinfold: it shows its number and ends when told to (StandIn).

#include "Step_Kinfold.hpp"

#include "episode/StandIn.hpp"

namespace cw {

class Step1_Kinfold : public StandInLevel<Step_Kinfold> {};

} // namespace cw
