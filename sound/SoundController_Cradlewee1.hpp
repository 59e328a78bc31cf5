#pragma once
// The Cradlewee1 episode's sound controller.

#include "sound/EpisodeSoundController.hpp"
#include "sound/catalogues/Cradlewee1Sounds.hpp"

namespace cw {

class SoundController_Cradlewee1 : public EpisodeSoundController<Cradlewee1Sounds> {
public:
    using EpisodeSoundController::EpisodeSoundController;
};

} // namespace cw
