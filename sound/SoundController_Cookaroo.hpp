#pragma once
// The Cookaroo episode's sound controller.

#include "sound/EpisodeSoundController.hpp"
#include "sound/catalogues/CookarooSounds.hpp"

namespace cw {

class SoundController_Cookaroo : public EpisodeSoundController<CookarooSounds> {
public:
    using EpisodeSoundController::EpisodeSoundController;
};

} // namespace cw
