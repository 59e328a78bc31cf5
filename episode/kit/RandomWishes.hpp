#pragma once
// A random sub-sequence of wishes: draws uniformly from a list (the whole part of a random number in
// [0, 1) times the list's length) through the run's one seedable source, without repeats unless asked,
// and counts served draws toward a target, after which the list is emptied and the level goes on.

#include <string>
#include <vector>

namespace cw {

class RandomWishes {
public:
    RandomWishes(std::vector<std::string> list, int target, bool repeats = false);

    // The next entry (also kept as current()); empty once the list has run out.
    std::string draw();
    const std::string& current() const { return current_; }
    // One drawn wish served: true once the target is reached (the list is emptied then).
    bool complete();
    int count() const { return count_; }
    const std::vector<std::string>& remaining() const { return list_; }

private:
    std::vector<std::string> list_;
    int target_;
    bool repeats_;
    int count_ = 0;
    std::string current_;
};

} // namespace cw
