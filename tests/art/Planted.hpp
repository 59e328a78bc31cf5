#pragma once
// A look planted into the frames of a level as the walkthroughs play it, to show that a check over the
// walkthroughs judges the game's own frames: before the watcher sees a frame, the look is added to the
// running level; after, it is taken off again, so the game never meets it (no tick, no tap sees it).

#include "PlayedScreens.hpp"

#include "app/autoplay/Player.hpp"
#include "runtime/Fwd.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cw {
class LevelKit;
}
namespace rt {
class DisplayObject;
class MovieClip;
} // namespace rt

namespace cwtest {

// Clips drawn from a small library of their own: `symbols` is the JSON of its symbols ("name": {...}).
class PlantedLooks {
public:
    explicit PlantedLooks(const std::string& symbols);
    // A fresh instance of `symbol`, taking no pointer input, named `name`.
    std::shared_ptr<rt::MovieClip> make(const std::string& symbol, const std::string& name) const;

private:
    rt::LibraryPtr library_;
};

// Adds a look to the running level for the frame `f` (or nothing), and gives what it added.
using Plant = std::function<std::shared_ptr<rt::DisplayObject>(cw::LevelKit& kit, const PlayedFrame& f)>;

// `watch`, with `plant` run before each of its frames while a level runs and its look taken off after.
PlayWatch plantedIn(const PlayWatch& watch, Plant plant);

// The options that play one level of an episode by its walkthrough.
app::autoplay::PlayOptions oneLevel(const std::string& episode, int level);

// The messages of the test failures `run` reports, held back from the test.
std::vector<std::string> failuresOf(const std::function<void()>& run);

} // namespace cwtest
