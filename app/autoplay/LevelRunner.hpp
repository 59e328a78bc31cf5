#pragma once
// Plays one level by its walkthrough: waits for each entry's trigger in turn, then runs the entry's
// actions, one pointer event (or tap) a gap; in an `any` block, runs whichever of its entries' triggers
// holds, until the block's condition holds. A walkthrough that goes wrong (a trigger that does not come,
// a tap that does not reach its instance, a wrong drop) is reported with its file and line, and the
// runner stops acting, so the level runs on to its clock.

#include "app/autoplay/BlockTriggers.hpp"
#include "app/autoplay/LevelView.hpp"
#include "app/autoplay/Strategy.hpp"
#include "app/autoplay/Walkthrough.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app::autoplay {

class LevelRunner {
public:
    struct Limits {
        int stuckFrames = 1500;               // a trigger that has not come after this long is a failure
        std::optional<std::size_t> entries{}; // play only this many entries, then idle
        // Under random events (the deep monkey): a problem is not reported but tried again, and an ordered
        // entry whose wish was served by chance is skipped for a later one whose trigger holds.
        bool forgiving = false;
    };
    // Saves a picture of the stage as FILE in the shots folder; an error text, or empty.
    using ShotTaker = std::function<std::string(const std::string& file)>;

    LevelRunner(const Walkthrough& walkthrough, Limits limits, ShotTaker shot = {});

    // One gap; false once there is nothing more to do (every entry played, the limit reached, or a
    // failure).
    bool gap(const LevelView& level);
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    std::size_t entriesDone() const { return done_; }
    // The walkthrough line the runner waits on or runs now ("FILE:LINE"), or its failure.
    std::string waitingOn() const;
    const Walkthrough& walkthrough() const { return walkthrough_; }

private:
    enum class Step { Next, Gap }; // go on to the next action in this gap, or the gap is used
    Step run(const Action& a, const LevelView& level);
    bool fail(int line, const std::string& what);
    void enter(std::size_t next); // waits for entry `next` (or block), nothing of it spent
    const Entry* served(std::size_t block, const LevelView& level) const; // the block's entry that holds
    void rearm(const Entry& block, const LevelView& level);
    const Entry* skipAhead(const LevelView& level);
    std::string waited(const Entry& e, const LevelView& level) const;
    bool aimed(const std::string& path, int line, const LevelView& level, int step, int steps, rt::Point& p);
    std::string aim(const std::string& path, const LevelView& level, int step, int steps, rt::Point& p) const;

    const Walkthrough& walkthrough_;
    Limits limits_;
    ShotTaker shot_;
    std::size_t next_ = 0; // the entry (or any block) waited for or running
    std::size_t done_ = 0; // entries finished, an any block's entries each time they ran
    std::vector<std::optional<BlockTriggers>> triggers_; // by entry: an any block's, grouped
    const Entry* running_ = nullptr;                     // the entry whose actions run
    std::vector<char> spent_; // by the block's entries: ran, and the trigger has held since
    std::size_t spentCount_ = 0;
    std::size_t action_ = 0;
    int idle_ = 0;     // gaps waited for the next trigger
    int progress_ = 0; // within the running action: moves made, frames waited ...
    std::unique_ptr<Strategy> strategy_;
    std::string failure_;
    bool forgiven_ = false; // a forgiven problem in this gap: the action starts again in the next
};

} // namespace app::autoplay
