#pragma once
// A mood ladder as data: the first rule whose test matches the clip's current label (and whose condition
// holds) moves the clip one rung and names the cue to play. Rules that move to a label replace the
// matched text: an exact rule renames the whole label, a prefix or substring rule only the matched part
// ("normal_bag" with prefix "normal_" -> "tense_" becomes "tense_bag"). Several targets are chosen
// between at random, one chance each.

#include "episode/kit/LabelTest.hpp"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class MovieClip;
}

namespace cw {

enum class Rung { ToLabel, NextFrame, PrevFrame, Stay };

// When a rule applies: always, or only with the asker's called or hold flag in a given state.
enum class When { Always, Called, NotCalled, Held, NotHeld };

struct LadderRule {
    LabelTest test{};
    Rung rung = Rung::ToLabel;
    std::vector<std::string> to{}; // ToLabel: the replacement text (one, or alternatives at random)
    std::string cue{};             // played after the move; empty: none
    When when = When::Always;
    std::vector<int> stops{}; // effect ids stopped before the cue
};

struct LadderFlags {
    bool called = false; // the asker's bubble has opened for the open wish
    bool held = false;   // the asker's hold flag (a watching heroine falls back instead of climbing)
};

class MoodLadder {
public:
    MoodLadder() = default;
    MoodLadder(std::initializer_list<LadderRule> rules);

    // This ladder's rules followed by `more`'s (earlier rules win).
    MoodLadder plus(const MoodLadder& more) const;
    // `more`'s rules first, then this ladder's.
    MoodLadder before(const MoodLadder& more) const { return more.plus(*this); }
    bool empty() const { return rules().empty(); }
    const std::vector<LadderRule>& rules() const;

    // The rule that applies to `label`, or null.
    const LadderRule* ruleFor(const std::string& label, LadderFlags flags) const;

    // One rung on `clip`; false when no rule applied (the clip is left alone). `stopEffect` and `playCue`
    // receive the rule's stops and cue in that order.
    bool step(rt::MovieClip& clip, LadderFlags flags, const std::function<void(int)>& stopEffect,
              const std::function<void(const std::string&)>& playCue) const;

private:
    // Never changed once made, and shared: a copy of a ladder (an asker's is set again every frame)
    // copies no rules. Null: no rules.
    std::shared_ptr<const std::vector<LadderRule>> rules_;
};

// Shorthands for writing ladders as tables.
inline LadderRule to(LabelTest test, std::string label, std::string cue = {}, When when = When::Always) {
    return {std::move(test), Rung::ToLabel, {std::move(label)}, std::move(cue), when, {}};
}
inline LadderRule nextFrame(LabelTest test, std::string cue = {}, When when = When::Always) {
    return {std::move(test), Rung::NextFrame, {}, std::move(cue), when, {}};
}
inline LadderRule prevFrame(LabelTest test, std::string cue = {}, When when = When::Always) {
    return {std::move(test), Rung::PrevFrame, {}, std::move(cue), when, {}};
}
inline LadderRule stay(LabelTest test, When when = When::Always) {
    return {std::move(test), Rung::Stay, {}, {}, when, {}};
}

} // namespace cw
