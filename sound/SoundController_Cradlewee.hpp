#pragma once
// The Cradlewee episode's sound controller.

#include "sound/EpisodeSoundController.hpp"
#include "sound/catalogues/CradleweeSounds.hpp"

namespace cw {

class SoundController_Cradlewee : public EpisodeSoundController<CradleweeSounds> {
public:
    using EpisodeSoundController::EpisodeSoundController;
};

} // namespace cw
