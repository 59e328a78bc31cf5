#pragma once
// Named strategies for the skill games of later episodes (a ball game, a memory game, a strip of faces):
// a walkthrough line `strategy NAME ARGS...` hands the gaps to the strategy until it says it is done.
// A strategy reads the state it needs from the level (the face the strip shows, which toy is missing)
// and acts through the same pointer path as every other action.
//
//     class StopOnFace : public app::autoplay::Strategy {
//         bool gap(app::autoplay::StrategyContext& c) override {
//             if (c.level.find("strip.face")->asMovieClip()->currentLabel() != c.args[0]) return true;
//             c.tap("btnStop");
//             return false; // done
//         }
//     };
//     app::autoplay::registerStrategy("stopOnFace", [](auto&) { return std::make_unique<StopOnFace>(); });

#include "app/autoplay/LevelView.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app::autoplay {

struct StrategyContext {
    const LevelView& level;
    const std::vector<std::string>& args;
    int frames; // gaps since the strategy started
    // Taps the level's instance at `path`; false (and a report) when it cannot be tapped.
    std::function<bool(const std::string& path)> tap;
};

class Strategy {
public:
    virtual ~Strategy() = default;
    // Acts in one gap; false once the strategy is done.
    virtual bool gap(StrategyContext& context) = 0;
};

using StrategyFactory = std::function<std::unique_ptr<Strategy>(const std::vector<std::string>& args)>;
// What is wrong with the words a walkthrough gives a strategy ("" when nothing is): asked when the
// walkthrough is read, so that a bad number is a line of the file before any play.
using StrategyCheck = std::function<std::string(const std::vector<std::string>& args)>;

// The first registration of a name keeps it; false for a later one. Without a check, any words do.
bool registerStrategy(const std::string& name, StrategyFactory factory, StrategyCheck check = {});
// Null when no strategy of that name is registered.
std::unique_ptr<Strategy> makeStrategy(const std::string& name, const std::vector<std::string>& args);
// The registered check's answer for these words; "" for a name no strategy has (the run says so when it
// comes to that line).
std::string checkStrategy(const std::string& name, const std::vector<std::string>& args);

} // namespace app::autoplay
