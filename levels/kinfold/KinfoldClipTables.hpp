#pragma once
// Each level's clips registered under their symbols (the mother's entry serves levels 1 and 3 and comes
// with level 1's).

#include "episode/clip/ClipSteps.hpp"

#include "runtime/Fwd.hpp"

namespace cw {
struct EpisodeStatics;
} // namespace cw

namespace cw::kinfold {

void addPlayRoomClips(EpisodeStatics& statics, const rt::LibraryPtr& library);
void addFeedingClips(EpisodeStatics& statics, const rt::LibraryPtr& library);
void addToysClips(EpisodeStatics& statics, const rt::LibraryPtr& library);
void addBedtimeClips(EpisodeStatics& statics, const rt::LibraryPtr& library);

} // namespace cw::kinfold
