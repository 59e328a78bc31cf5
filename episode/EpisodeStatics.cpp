/*
 * Seeds the outgoing-links switch from the row; other fields keep their in-class defaults.
 */
#include "episode/EpisodeStatics.hpp"

#include "episode/EpisodeSettings.hpp"
#include "sound/SoundController.hpp"

namespace cw {

EpisodeStatics::EpisodeStatics(const EpisodeSettings& settings) : isOutGoingLinks(settings.linksAtStart) {}

} // namespace cw
