#pragma once
// The Kinfold episode's sound controller.

#include "sound/EpisodeSoundController.hpp"
#include "sound/catalogues/KinfoldSounds.hpp"

namespace cw {

class SoundController_Kinfold : public EpisodeSoundController<KinfoldSounds> {
public:
    using EpisodeSoundController::EpisodeSoundController;
};

} // namespace cw
