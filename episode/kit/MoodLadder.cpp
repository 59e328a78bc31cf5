/*
 * Finds the first rule that fits a clip's label and the asker's flags, moves the clip by it, then
 * hands the rule's stops and cue to the caller's callbacks. Ladders share one unchanging rule
 * list, so joining two builds a third list and leaves both sources as they were.
 */
#include "episode/kit/MoodLadder.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/Random.hpp"

namespace cw {

namespace {

bool holds(When when, LadderFlags flags) {
    switch (when) {
    case When::Always:
        return true;
    case When::Called:
        return flags.called;
    case When::NotCalled:
        return !flags.called;
    case When::Held:
        return flags.held;
    case When::NotHeld:
        return !flags.held;
    }
    return false;
}

} // namespace

MoodLadder::MoodLadder(std::initializer_list<LadderRule> rules)
    : rules_(std::make_shared<const std::vector<LadderRule>>(rules)) {}

const std::vector<LadderRule>& MoodLadder::rules() const {
    static const std::vector<LadderRule> none;
    return rules_ ? *rules_ : none;
}

// When either side is empty the other is returned as it is, sharing its list, so rules are copied
// only when both have some.
MoodLadder MoodLadder::plus(const MoodLadder& more) const {
    if (more.empty()) return *this;
    if (empty()) return more;
    auto joined = std::make_shared<std::vector<LadderRule>>(*rules_);
    joined->insert(joined->end(), more.rules_->begin(), more.rules_->end());
    MoodLadder ladder;
    ladder.rules_ = std::move(joined);
    return ladder;
}

const LadderRule* MoodLadder::ruleFor(const std::string& label, LadderFlags flags) const {
    for (const auto& rule : rules())
        if (rule.test(label) && holds(rule.when, flags)) return &rule;
    return nullptr;
}

bool MoodLadder::step(rt::MovieClip& clip, LadderFlags flags, const std::function<void(int)>& stopEffect,
                      const std::function<void(const std::string&)>& playCue) const {
    const std::string label = clip.currentLabel();
    const LadderRule* rule = ruleFor(label, flags);
    // A matching Stay rule ends the search, so it shields a pose from broader rules placed after
    // it.
    if (!rule || rule->rung == Rung::Stay) return false;
    switch (rule->rung) {
    case Rung::ToLabel: {
        // A rule without targets returns before its stops and cue are reached.
        if (rule->to.empty()) return false;
        // A random number is drawn only when there are alternatives, so rules with one target
        // leave the shared random sequence untouched.
        const std::string& with =
            rule->to.size() == 1 ? rule->to.front()
                                 : rule->to[rt::Random::shared().nextInt(static_cast<int>(rule->to.size()))];
        std::string target = label;
        target.replace(rule->test.position(label),
                       rule->test.match == Match::Exact ? label.size() : rule->test.text.size(), with);
        clip.gotoAndStop(target);
        break;
    }
    case Rung::NextFrame:
        clip.nextFrame();
        break;
    case Rung::PrevFrame:
        clip.prevFrame();
        break;
    case Rung::Stay:
        break;
    }
    for (int id : rule->stops)
        stopEffect(id);
    if (!rule->cue.empty()) playCue(rule->cue);
    return true;
}

} // namespace cw
