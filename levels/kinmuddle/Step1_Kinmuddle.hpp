#pragma once
// Stand-in for the level class Step1_Kinmuddle: it shows its number and ends when told to (StandIn).

#include "Step_Kinmuddle.hpp"

#include "episode/StandIn.hpp"

namespace cw {

class Step1_Kinmuddle : public StandInLevel<Step_Kinmuddle> {};

} // namespace cw
