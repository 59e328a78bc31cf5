#pragma once
// The clip scripts of the four day-out levels, one table a level, and the registration of every clip
// behaviour of the module (scripts, wish bubbles, the level-up popup and its clips).

#include "episode/clip/LevelClipTables.hpp"

#include "runtime/library/Symbol.hpp"

#include <vector>

namespace cw {

void registerOutingBehaviours(const rt::LibraryPtr& library);

} // namespace cw
