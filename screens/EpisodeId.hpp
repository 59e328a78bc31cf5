#pragma once
// The episodes whose screens this library provides, one id for each row of levels/Episodes.inc, in
// its order.

#include "levels/EpisodeList.hpp"

#include <optional>
#include <string_view>

namespace cw {

enum class EpisodeId {
#define CW_EPISODE(Name, menu, linked) Name,
#include "levels/Episodes.inc"
#undef CW_EPISODE
};

inline constexpr EpisodeId ALL_EPISODES[] = {
#define CW_EPISODE(Name, menu, linked) EpisodeId::Name,
#include "levels/Episodes.inc"
#undef CW_EPISODE
};

// The document class and module name ("Festoria" ...).
std::string_view episodeName(EpisodeId id);
std::optional<EpisodeId> episodeByName(std::string_view name);

} // namespace cw
