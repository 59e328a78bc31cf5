#include "runtime/library/Symbol.hpp"

#include <algorithm>
#include <cstdint>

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
    // `labels` runs in name order, so the order by frame, then name, is the order by frame, then place
    // in `labels`: sorted as small numbers, and each name copied once into its place.
    labelsByFrame.clear();
    labelsByFrame.reserve(labels.size());
    struct Entry {
        int frame;
        std::uint32_t rank;
        const std::string* label;
    };
    std::vector<Entry> order;
    order.reserve(labels.size());
    for (const auto& [label, frame] : labels)
        order.push_back({frame, static_cast<std::uint32_t>(order.size()), &label});
    std::sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.rank < b.rank;
    });
    for (const Entry& e : order)
        labelsByFrame.emplace_back(e.frame, *e.label);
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
