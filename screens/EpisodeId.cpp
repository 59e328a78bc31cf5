/*
 * Converts between ids and names, using an id's value as its row index; an out-of-range id reads
 * "?", an unknown name gives empty.
 */
#include "screens/EpisodeId.hpp"

namespace cw {

std::string_view episodeName(EpisodeId id) {
    const auto index = static_cast<std::size_t>(id);
    return index < EPISODE_COUNT ? EPISODE_ROWS[index].name : "?";
}

std::optional<EpisodeId> episodeByName(std::string_view name) {
    for (EpisodeId id : ALL_EPISODES)
        if (episodeName(id) == name) return id;
    return std::nullopt;
}

} // namespace cw
