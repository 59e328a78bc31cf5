#pragma once
// The heroine's cue words, which every episode binds alike: each plays or stops one effect of the
// episode's catalogue, found by its constant. A word whose constant the catalogue lacks is left out.

#include "episode/kit/CueTable.hpp"
#include "sound/SoundCatalogue.hpp"

#include <initializer_list>
#include <string_view>

namespace cw {

// "click", "drop", "watch", "tense", "sob", "stopSob", "cry", "stopCry", "clap", "laugh", "stopLaugh".
CueTable heroineCues(const SoundCatalogue& catalogue);
// Only the given words of those eleven, for an episode whose clips send the others for something else.
CueTable heroineCues(const SoundCatalogue& catalogue, std::initializer_list<std::string_view> words);

} // namespace cw
