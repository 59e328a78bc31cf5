#pragma once
// A looping mood sound that a clean-up stops unless the asker shows one of the poses that keep it, and
// the verdicts of a list of them on a label, kept while the label stays: the guards are swept on every
// frame, and a pose mostly shows the same label for many frames.

#include "episode/kit/CueTable.hpp"
#include "episode/kit/LabelTest.hpp"

#include <string>
#include <vector>

namespace cw {

// The stop goes through the cue word when one is given (and so falls silent once the level has ended),
// else straight to the catalogue id.
struct LoopGuard {
    std::string cue{};
    int id = -1;
    std::vector<LabelTest> keep{};
};

struct GuardVerdict {
    bool stops = false;             // none of the guard's keep tests holds for the label
    const EffectCue* cue = nullptr; // a stopping guard's cue word in the level's table; null: not there
};

// The verdicts on one list of guards, worked out afresh when the label or the cue table differs from
// the time before. The list itself must stay as it was while kept (forget() when it is replaced).
class GuardVerdicts {
public:
    const std::vector<GuardVerdict>& of(const std::vector<LoopGuard>& guards, const std::string& label,
                                        const CueTable& cues);
    void forget() { known_ = false; }

private:
    bool known_ = false;
    std::string label_{};
    const CueTable* cues_ = nullptr;
    unsigned cuesVersion_ = 0;
    std::vector<GuardVerdict> verdicts_{};
};

} // namespace cw
