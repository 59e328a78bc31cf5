/*
 * Looks up sound rows by id, by constant and by episode. Ids index the tables directly after a
 * range check, while constants are found by a linear scan, so a row's id must equal its position
 * for both directions to agree. Misses come back as null, -1 or an empty view.
 */
#include "sound/SoundCatalogue.hpp"

#include "sound/EpisodeCatalogues.hpp"

#include "levels/EpisodeList.hpp"

#include <array>

namespace cw {
namespace {

const SoundEntry* at(std::span<const SoundEntry> rows, int id) {
    return id >= 0 && id < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(id)] : nullptr;
}

int find(std::span<const SoundEntry> rows, std::string_view constant) {
    // Rows without a constant hold an empty string, so an empty query would otherwise match the
    // first of them.
    if (constant.empty()) return -1;
    for (const SoundEntry& e : rows)
        if (e.constant == constant) return e.id;
    return -1;
}

} // namespace

const SoundEntry* SoundCatalogue::music(int id) const {
    return at(musics, id);
}
const SoundEntry* SoundCatalogue::effect(int id) const {
    return at(effects, id);
}

int SoundCatalogue::musicId(std::string_view constant) const {
    return cw::find(musics, constant);
}

int SoundCatalogue::effectId(std::string_view constant) const {
    // An effect's own constant wins; aliases are tried only when no row matches.
    if (int id = cw::find(effects, constant); id >= 0) return id;
    for (const SoundAlias& a : effectAliases)
        if (a.constant == constant) return a.id;
    return -1;
}

std::string_view SoundCatalogue::musicName(int id) const {
    const SoundEntry* e = music(id);
    return e ? e->constant : std::string_view{};
}

std::string_view SoundCatalogue::effectName(int id) const {
    const SoundEntry* e = effect(id);
    return e ? e->constant : std::string_view{};
}

// The array is static, so the returned span stays valid after the call.
std::span<const SoundCatalogue* const> SoundCatalogue::all() {
    // In the order of the list of episodes.
    static const std::array<const SoundCatalogue*, EPISODE_COUNT> catalogues{
#define CW_EPISODE(Name, menu, linked) &catalogueOf##Name(),
#include "levels/Episodes.inc"
#undef CW_EPISODE
    };
    return catalogues;
}

const SoundCatalogue* SoundCatalogue::find(std::string_view episode) {
    for (const SoundCatalogue* c : all())
        if (c->episode == episode) return c;
    return nullptr;
}

} // namespace cw
