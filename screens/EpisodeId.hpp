#pragma once
// The nine episodes whose screens this library provides.

#include <optional>
#include <string_view>

namespace cw {

enum class EpisodeId {
    Festoria,
    Playnook,
    Cookaroo,
    Cradlewee,
    Cradlewee1,
    CradleweeBaby2,
    Kinfold,
    Kinouting,
    Kinmuddle
};

inline constexpr EpisodeId ALL_EPISODES[] = {
    EpisodeId::Festoria,  EpisodeId::Playnook,   EpisodeId::Cookaroo,
    EpisodeId::Cradlewee, EpisodeId::Cradlewee1, EpisodeId::CradleweeBaby2,
    EpisodeId::Kinfold,   EpisodeId::Kinouting,  EpisodeId::Kinmuddle};

// The document class and module name ("Festoria" ...).
std::string_view episodeName(EpisodeId id);
std::optional<EpisodeId> episodeByName(std::string_view name);

} // namespace cw
