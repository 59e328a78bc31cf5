#pragma once
// Stand-in for the level class Festoria_Step1: it shows its number and ends when told to (StandIn).

#include "Festoria_Step.hpp"

#include "episode/StandIn.hpp"

namespace cw {

class Festoria_Step1 : public StandInLevel<Festoria_Step> {};

} // namespace cw
