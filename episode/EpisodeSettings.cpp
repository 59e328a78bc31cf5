/*
 * Lookups over an episode's row, each of which answers a missing entry with a neutral value (empty
 * string, null, 0 or -1) instead of failing.
 */
#include "episode/EpisodeSettings.hpp"

namespace cw {

const std::string& EpisodeSettings::screenClass(ScreenKind kind) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    auto it = screenClasses.find(kind);
    return it == screenClasses.end() ? none : it->second;
}

const LevelEntry* EpisodeSettings::level(int number) const {
    for (const auto& entry : levels)
        if (entry.number == number) return &entry;
    return nullptr;
}

int EpisodeSettings::swapFor(ScreenKind kind) const {
    // The map iterates in ascending order, so if swaps 3 and 7 both show the kind, 3 is returned.
    for (const auto& [number, rule] : swaps)
        if (rule.shows == kind) return number;
    return 0;
}

int EpisodeSettings::musicFor(int levelNumber) const {
    auto it = levelMusic.find(levelNumber);
    return it == levelMusic.end() ? -1 : it->second;
}

int EpisodeSettings::cardFrame(int levelNumber) const {
    const LevelEntry* entry = level(levelNumber);
    return entry ? entry->card : 0;
}

} // namespace cw
