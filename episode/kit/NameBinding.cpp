/*
 * Looks up bound names and makes counters on demand; asking for a name that was never bound gives
 * null and adds no entry.
 */
#include "episode/kit/NameBinding.hpp"

namespace cw {

int& NameBinding::addCounter(const std::string& name) {
    // A counter already bound, even to a level's own field, keeps its value.
    if (int* bound = counter(name)) return *bound;
    int& held = held_[name];
    held = 0;
    counters_[name] = &held;
    return held;
}

const NameBinding::Operation* NameBinding::operation(const std::string& name) const {
    auto it = operations_.find(name);
    return it == operations_.end() ? nullptr : &it->second;
}

int* NameBinding::counter(const std::string& name) const {
    auto it = counters_.find(name);
    return it == counters_.end() ? nullptr : it->second;
}

const NameBinding::Predicate* NameBinding::flag(const std::string& name) const {
    auto it = flags_.find(name);
    return it == flags_.end() ? nullptr : &it->second;
}

} // namespace cw
