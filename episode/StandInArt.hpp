#pragma once
// The stand-in levels' own art, built in code so that it does not depend on an episode's library: a page
// per level class with the title, a note and the buttons standInWin, standInLose and standInReplay.
// Tests of the episode flow and the screens play through stand-in levels while the real ones are in
// place (a module registered with rt::Levels::StandIns), so they do not depend on how a real level is
// played.

#include "runtime/Fwd.hpp"

#include <string>

namespace cw {

struct EpisodeSettings;

// "StandIn_Step1_Sample" for "Step1_Sample".
std::string standInClassName(const std::string& levelClass);
// One library per episode, built once.
rt::LibraryPtr standInLevelArt(const EpisodeSettings& settings);

} // namespace cw
