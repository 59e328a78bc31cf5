/*
 * Works out for one label which guards stop their sound, and reuses the answer until the label,
 * the cue table, its version or the number of guards changes.
 */
#include "episode/kit/LoopGuard.hpp"

namespace cw {

const std::vector<GuardVerdict>& GuardVerdicts::of(const std::vector<LoopGuard>& guards,
                                                   const std::string& label, const CueTable& cues) {
    if (known_ && verdicts_.size() == guards.size() && cues_ == &cues && cuesVersion_ == cues.version() &&
        label_ == label)
        return verdicts_;
    label_ = label;
    cues_ = &cues;
    // Verdicts point at rows of the cue table, so a new version has them looked up again.
    cuesVersion_ = cues.version();
    verdicts_.resize(guards.size());
    for (std::size_t i = 0; i < guards.size(); ++i) {
        const LoopGuard& g = guards[i];
        const bool stops = !anyOf(g.keep, label);
        verdicts_[i] = {stops, stops && !g.cue.empty() ? cues.find(g.cue) : nullptr};
    }
    known_ = true;
    return verdicts_;
}

} // namespace cw
