#include "EpisodeKitRows.hpp"

#include <utility>

cw::KitSettings episodeKitRow(const std::string& episode) {
    using Row = cw::KitSettings (*)();
    static const std::pair<const char*, Row> rows[] = {
        {"Festoria", cw::festoriaKitRow},   {"Playnook", cw::playnookKitRow},
        {"Cookaroo", cw::cookarooKitRow},   {"Cradlewee", cw::cradleweeKitRow},
        {"Cradlewee1", cw::cradlewee1KitRow}, {"CradleweeBaby2", cw::cradleweeBaby2KitRow},
        {"Kinfold", cw::kinfoldKitRow},     {"Kinouting", cw::kinoutingKitRow},
        {"Kinmuddle", cw::kinmuddleKitRow},
    };
    for (const auto& [name, row] : rows)
        if (episode == name) return row();
    return {};
}
