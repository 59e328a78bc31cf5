#pragma once
// Stand-in for the level class Step3_Kinouting: it shows its number and ends when told to (StandIn).

#include "Step_Kinouting.hpp"

#include "episode/StandIn.hpp"

namespace cw {

class Step3_Kinouting : public StandInLevel<Step_Kinouting> {};

} // namespace cw
