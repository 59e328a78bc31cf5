#pragma once
// What a recording service keeps of what it was asked: the newest entries, at most 2 * kKept, so that a
// run of any length records in bounded memory. Entries dropped from the front are counted, so that a
// reader that remembers how far it had read (a count from the run's start) finds its place again.

#include <cstddef>
#include <utility>
#include <vector>

namespace rt {

template <class T> class RecordLog {
public:
    static constexpr std::size_t kKept = 10000;

    void add(T entry) {
        if (entries_.size() >= 2 * kKept) {
            entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(kKept));
            dropped_ += kKept;
        }
        entries_.push_back(std::move(entry));
    }
    const std::vector<T>& entries() const { return entries_; }
    // How many entries were dropped, oldest first, since the log began or was cleared.
    std::size_t dropped() const { return dropped_; }
    void clear() {
        entries_.clear();
        dropped_ = 0;
    }

private:
    std::vector<T> entries_;
    std::size_t dropped_ = 0;
};

} // namespace rt
