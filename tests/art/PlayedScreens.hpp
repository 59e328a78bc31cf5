#pragma once
// Every screen the automatic player passes through: plays episodes headless from the host menu by their
// walkthroughs, as `cradlewee --headless --autoplay EPISODE --seed N` does, and shows a watcher each
// state of the stage on the way: every pointer event before the game handles it, and the stage after
// each gap and after each tick. The watcher only looks; the play is the program's own. Checks of what a
// player sees on any frame stand on it.

#include "runtime/Event.hpp"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace app::autoplay {
struct PlayOptions;
}

namespace cwtest {

struct PlayedFrame {
    std::uint64_t tick = 0; // ticks so far
    bool ticked = false;    // the stage after a tick, as it is drawn; else after a gap, input handled
    std::string screen;     // the screen a user would name ("Cookaroo-level2-popup"), empty between screens
    std::string shot;       // the walkthrough's last shot ("cookaroo-level2-fridge"), empty before the first
};

struct PlayWatch {
    std::function<void(const rt::MouseEvent&)> pointer{}; // a press, release or move, before the game's own
    std::function<void(const PlayedFrame&)> frame{};      // after each gap and each tick
};

struct PlayedRun {
    bool finished = false;             // the player came to its end (within the frame limit)
    int exitCode = -1;                 // the player's: 0 when every level was won
    std::string output;                // its lines and whatever it said was wrong
    std::vector<std::string> problems; // what the runtime reported on the way
};

// Plays EPISODE (or "all") under `seed` with the watcher.
PlayedRun playWatched(const std::string& episode, std::uint64_t seed, const PlayWatch& watch,
                      int maxFrames = 500000);
// The same with the player's options as given (other walkthroughs, one level only).
PlayedRun playWatched(const app::autoplay::PlayOptions& play, std::uint64_t seed, const PlayWatch& watch,
                      int maxFrames = 500000);

// One walkthrough: an episode under a seed. Tests over them are named "CookarooSeed2", so that
// --gtest_filter='*/CookarooSeed*' runs one episode's.
struct Played {
    std::string episode;
    int seed = 1;
};
std::vector<Played> episodesUnderThreeSeeds();
std::string playedName(const Played& p);
void PrintTo(const Played& p, std::ostream* out); // as the test's parameter

// With CW_ART_SHOTS=DIR set, saves the stage as it is now as DIR/NAME.png (a failure's picture, to judge
// the art or the check by); nothing otherwise.
void pictureOfFailure(const std::string& name);

// Where a frame is, for a failure message: "Cookaroo-level2 after shot cookaroo-level2-fridge, tick 812".
std::string whereSeen(const PlayedFrame& f);

} // namespace cwtest
