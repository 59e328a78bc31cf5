#include "runtime/library/Symbol.hpp"

#include <algorithm>

namespace rt {

namespace {

bool frameBefore(int frame, const std::pair<int, std::string>& entry) {
    return frame < entry.first;
}
bool entryBefore(const std::pair<int, std::string>& entry, int frame) {
    return entry.first < frame;
}

} // namespace

void Symbol::indexLabels() {
    labelsByFrame.clear();
    for (const auto& [label, frame] : labels)
        labelsByFrame.emplace_back(frame, label);
    std::sort(labelsByFrame.begin(), labelsByFrame.end());
}

const std::string* Symbol::labelAtOrBefore(int frame) const {
    if (labelsByFrame.size() != labels.size()) {
        const std::string* best = nullptr;
        int bestFrame = 0;
        for (const auto& [label, at] : labels)
            if (at <= frame && at > bestFrame) best = &label, bestFrame = at;
        return best;
    }
    const auto end = std::upper_bound(labelsByFrame.begin(), labelsByFrame.end(), frame, frameBefore);
    if (end == labelsByFrame.begin() || std::prev(end)->first < 1) return nullptr;
    // The first label of that frame: a frame rarely has more than one, so a step back finds it.
    auto at = std::prev(end);
    while (at != labelsByFrame.begin() && std::prev(at)->first == at->first)
        --at;
    return &at->second;
}

const std::string* Symbol::labelOn(int frame) const {
    if (labelsByFrame.size() != labels.size()) {
        for (const auto& [label, at] : labels)
            if (at == frame) return &label;
        return nullptr;
    }
    const auto it = std::lower_bound(labelsByFrame.begin(), labelsByFrame.end(), frame, entryBefore);
    return it != labelsByFrame.end() && it->first == frame ? &it->second : nullptr;
}

} // namespace rt
