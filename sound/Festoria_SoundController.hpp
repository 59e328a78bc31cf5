#pragma once
// The Festoria episode's sound controller.

#include "sound/EpisodeSoundController.hpp"
#include "sound/catalogues/FestoriaSounds.hpp"

namespace cw {

class Festoria_SoundController : public EpisodeSoundController<FestoriaSounds> {
public:
    using EpisodeSoundController::EpisodeSoundController;
};

} // namespace cw
