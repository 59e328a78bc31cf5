#pragma once
// Where the automatic player plugs in. It registers a factory; without a player for the request,
// --autoplay says so and fails.

#include "app/GapSource.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class DisplayObject;
}

namespace app {

class AutoPlayer : public GapSource {
public:
    // Watches each frame after the tick (the state skill games read).
    virtual void afterTick() {}
    // Once gap() has returned false, or after cutShort: 0 when every level it played was finished (under
    // the deep monkey: when every screen it was to reach was reached).
    virtual int exitCode() const = 0;
    // The run stopped after `frames` frames (--frames). True when the player had not finished: it has
    // said what was still in play, and the run has failed.
    virtual bool cutShort(std::uint64_t frames) = 0;

    // Under the deep monkey: the visit being played (from 0) of how many, so that the random events are
    // spread over all of them; whether a back key now would only start a level over (one the events
    // have left once already); and whether any event would undo what the visit is for (a level left to
    // its clock, which random taps could win and leaving would start again).
    struct Visits {
        std::size_t current = 0, count = 1;
        bool holdBack = false, holdAll = false;
    };
    virtual Visits visits() const { return {}; }
};

// What to play: an episode name or "all", and optionally one level of it (--level N).
struct AutoPlayRequest {
    std::string episode;
    std::optional<int> level;
    // Saves a picture of the stage into the --shots folder under a file name; an error text, empty on
    // success. Empty without --shots.
    std::function<std::string(const std::string& file)> shot;
    // The deep monkey: random events land between the player's moves, so it recovers from what they do
    // (a pause, a wrong drop, a served wish) instead of reporting it, and also plays each episode a second
    // time, leaving one level (chosen by `seed`) to its clock.
    bool storm = false;
    std::uint64_t seed = 1;
};

// Null when the player has no walkthrough for the request.
using AutoPlayerFactory = std::function<std::unique_ptr<AutoPlayer>(const AutoPlayRequest& request,
                                                                    std::weak_ptr<rt::DisplayObject> host)>;

void setAutoPlayerFactory(AutoPlayerFactory factory);
std::unique_ptr<AutoPlayer> makeAutoPlayer(const AutoPlayRequest& request,
                                           std::weak_ptr<rt::DisplayObject> host);

} // namespace app
