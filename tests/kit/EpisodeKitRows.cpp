/*
 * Looks up an episode's settings by scanning a table that KitRows.inc fills through a macro.
 */
#include "EpisodeKitRows.hpp"

#include <utility>

cw::KitSettings episodeKitRow(const std::string& episode) {
    using Row = cw::KitSettings (*)();
    // Holds function pointers, so a lookup builds only the row it matches.
    static const std::pair<const char*, Row> rows[] = {
#define CW_KIT_ROW(Name, function) {#Name, function},
#include "KitRows.inc"
#undef CW_KIT_ROW
    };
    for (const auto& [name, row] : rows)
        if (episode == name) return row();
    return {};
}
