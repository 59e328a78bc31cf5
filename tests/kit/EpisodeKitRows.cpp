#include "EpisodeKitRows.hpp"

#include <utility>

cw::KitSettings episodeKitRow(const std::string& episode) {
    using Row = cw::KitSettings (*)();
    static const std::pair<const char*, Row> rows[] = {
        {"Festoria", cw::festoria::festoriaKitRow},
        {"Playnook", cw::playnook::playnookKitRow},
        {"Cookaroo", cw::cookaroo::cookarooKitRow},
        {"Cradlewee", cw::cradlewee::cradleweeKitRow},
        {"Cradlewee1", cw::cradlewee1::cradlewee1KitRow},
        {"CradleweeBaby2", cw::cradleweebaby2::cradleweeBaby2KitRow},
        {"Kinfold", cw::kinfold::kinfoldKitRow},
        {"Kinouting", cw::kinouting::kinoutingKitRow},
        {"Kinmuddle", cw::kinmuddle::kinmuddleKitRow},
    };
    for (const auto& [name, row] : rows)
        if (episode == name) return row();
    return {};
}
