#pragma once
// One episode's catalogue as data: its music ids and effect ids, each bound to a library sound with a
// volume factor and a loop flag. Ids are indexes; a slot may be empty (no constant, or no sound object).
// Names resolve both ways at run time, for scripts and tests that speak in constants.

#include <span>
#include <string_view>

namespace cw {

struct SoundEntry {
    std::string_view constant; // "SOUND_CLICK"; empty for an id value that has no constant
    int id = 0;
    std::string_view soundClass; // library sound; empty: the id has no sound object
    double factor = 1;
    bool loops = false;

    bool hasSound() const { return !soundClass.empty(); }
};

// A second constant for an effect id.
struct SoundAlias {
    std::string_view constant;
    int id = 0;
};

// True when every row stands at the index of its id, so that a table is indexed by id.
constexpr bool inIdOrder(std::span<const SoundEntry> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id != static_cast<int>(i)) return false;
    return true;
}

struct SoundCatalogue {
    std::string_view episode;
    std::span<const SoundEntry> musics;
    std::span<const SoundEntry> effects;
    std::span<const SoundAlias> effectAliases;

    const SoundEntry* music(int id) const; // null out of range
    const SoundEntry* effect(int id) const;
    int musicId(std::string_view constant) const; // -1 when no such constant
    int effectId(std::string_view constant) const;
    std::string_view musicName(int id) const; // "" when the id has no constant
    std::string_view effectName(int id) const;

    // The catalogue of an episode by name ("Cookaroo"), or null.
    static const SoundCatalogue* find(std::string_view episode);
    static std::span<const SoundCatalogue* const> all();
};

} // namespace cw
