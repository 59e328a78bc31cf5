/*
 * Draws wishes at random from a list and empties it once enough have been served.
 */
#include "episode/kit/RandomWishes.hpp"

#include "runtime/Random.hpp"

#include <algorithm>

namespace cw {

RandomWishes::RandomWishes(std::vector<std::string> list, int target, bool repeats)
    : list_(std::move(list)), target_(target), repeats_(repeats) {}

std::string RandomWishes::draw() {
    if (list_.empty()) return current_ = {};
    const auto n = static_cast<int>(list_.size());
    // With 4 entries, a draw of 0.74 gives 2.96 and so index 2; the min keeps the index inside the
    // list.
    const int index = std::min(n - 1, static_cast<int>(rt::Random::shared().next() * n));
    current_ = list_[static_cast<std::size_t>(index)];
    if (!repeats_) list_.erase(list_.begin() + index);
    return current_;
}

bool RandomWishes::complete() {
    if (++count_ < target_) return false;
    list_.clear();
    return true;
}

} // namespace cw
