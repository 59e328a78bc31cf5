#include "screens/EpisodeId.hpp"

namespace cw {

std::string_view episodeName(EpisodeId id) {
    switch (id) {
    case EpisodeId::Festoria:
        return "Festoria";
    case EpisodeId::Playnook:
        return "Playnook";
    case EpisodeId::Cookaroo:
        return "Cookaroo";
    case EpisodeId::Cradlewee:
        return "Cradlewee";
    case EpisodeId::Cradlewee1:
        return "Cradlewee1";
    case EpisodeId::CradleweeBaby2:
        return "CradleweeBaby2";
    case EpisodeId::Kinfold:
        return "Kinfold";
    case EpisodeId::Kinouting:
        return "Kinouting";
    case EpisodeId::Kinmuddle:
        return "Kinmuddle";
    }
    return "?";
}

std::optional<EpisodeId> episodeByName(std::string_view name) {
    for (EpisodeId id : ALL_EPISODES)
        if (episodeName(id) == name) return id;
    return std::nullopt;
}

} // namespace cw
