#pragma once
// Stand-in for the level class Step2_CradleweeBaby2: it shows its number and ends when told to (StandIn).

#include "Step_CradleweeBaby2.hpp"

#include "episode/StandIn.hpp"

namespace cw {

class Step2_CradleweeBaby2 : public StandInLevel<Step_CradleweeBaby2> {};

} // namespace cw
