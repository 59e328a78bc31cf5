#pragma once
// Every screen the automatic player passes through: plays episodes headless from the host menu by their
// walkthroughs, as `cradlewee --headless --autoplay EPISODE --seed N` does, and shows a watcher each
// state of the stage on the way: every pointer event before the game handles it, and the stage after
// each gap and after each tick. The watcher only looks; the play is the program's own. Checks of what a
// player sees on any frame stand on it.

#include "runtime/Event.hpp"

#include <cstdint>
#include <functional>
#include <optional>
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
// The same with the player's options as given (other walkthroughs, one level only); no seed: the
// program's own.
PlayedRun playWatched(const app::autoplay::PlayOptions& play, std::optional<std::uint64_t> seed,
                      const PlayWatch& watch, int maxFrames = 500000);

// One walkthrough: an episode under a seed. Tests over them are named "CookarooSeed2", so that
// --gtest_filter='*/CookarooSeed*' runs one episode's.
struct Played {
    std::string episode;
    int seed = 1;
};
std::vector<Played> episodesUnderThreeSeeds();
std::string playedName(const Played& p);
void PrintTo(const Played& p, std::ostream* out); // as the test's parameter

// One script of an episode's tests, played from the host menu: tests/<episode>/cases/*.script through its
// screens (welcome, settings, credits, how-to-play cards, won and lost screens) with stand-in levels, and
// tests/<episode>/scripts/*.script through its own levels. Tests over them are named "FestoriaLevel1",
// "FestoriaHostMenu".
struct Scripted {
    std::string episode;
    std::string file;
    bool standIns = false;
};
// The scripts through the screens (standIns) or through the levels.
std::vector<Scripted> episodeScripts(bool standIns);
std::string scriptedName(const Scripted& s);
std::string scriptedRun(const Scripted& s); // "Festoria by level1.script", for a failure message
void PrintTo(const Scripted& s, std::ostream* out);

// Plays the script as `cradlewee --headless [--stand-in-levels] --script FILE` does, with the watcher;
// its exit code is 0 when the script passed.
PlayedRun playScripted(const Scripted& scripted, const PlayWatch& watch, int maxFrames = 500000);

// With CW_ART_SHOTS=DIR set, saves the stage as it is now as DIR/NAME.png (a failure's picture, to judge
// the art or the check by); nothing otherwise.
void pictureOfFailure(const std::string& name);

// Where a frame is, for a failure message: "Cookaroo-level2 after shot cookaroo-level2-fridge, tick 812".
std::string whereSeen(const PlayedFrame& f);

} // namespace cwtest
