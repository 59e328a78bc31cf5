#pragma once
// Every screen the automatic player passes through: the real host and the nine episodes' modules played
// headless by their walkthroughs, as `cradlewee --headless --autoplay all --seed N` plays them, with the
// stage handed to a visitor after every tick. Checks of what a player sees on any frame stand on it.

#include <cstdint>
#include <functional>
#include <string>

namespace cwtest {

struct WalkFrame {
    std::uint64_t tick = 0;
    std::string screen; // the screen a user would name ("Cookaroo-level2-popup"), empty between screens
};

struct WalkResult {
    bool won = false;   // every episode played to its won screen and back to the menu
    std::string report; // the player's lines
};

// Plays under `seed`; `visit` sees the stage after each tick. Problems the runtime reports fail the test.
WalkResult walkEveryScreen(std::uint64_t seed, const std::function<void(const WalkFrame&)>& visit);

} // namespace cwtest
