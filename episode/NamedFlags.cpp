/*
 * Finds an episode's flags by name and reads or writes the bools they point to. An unknown name is
 * reported, then reads as false and ignores writes.
 */
#include "episode/NamedFlags.hpp"

#include "runtime/Diagnostics.hpp"

#include <string>

namespace cw {

bool* NamedFlags::find(std::string_view name) const {
    for (const auto& [flagName, flag] : flags_)
        if (flagName == name) return flag;
    rt::reportProblem("named flags: no flag named \"" + std::string(name) + "\"");
    return nullptr;
}

bool NamedFlags::isSet(std::string_view name) const {
    const bool* flag = find(name);
    return flag && *flag;
}

void NamedFlags::set(std::string_view name, bool on) const {
    if (bool* flag = find(name)) *flag = on;
}

// Const covers the list of pointers, not the bools behind them, so flags can change here. Every
// stored pointer must be non-null, as it is dereferenced unchecked.
void NamedFlags::clearAll() const {
    for (const auto& entry : flags_)
        *entry.second = false;
}

int NamedFlags::countSet() const {
    int n = 0;
    for (const auto& entry : flags_)
        n += *entry.second ? 1 : 0;
    return n;
}

} // namespace cw
