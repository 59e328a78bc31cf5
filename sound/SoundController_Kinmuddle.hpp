#pragma once
// The Kinmuddle episode's sound controller.

#include "sound/EpisodeSoundController.hpp"
#include "sound/catalogues/KinmuddleSounds.hpp"

namespace cw {

class SoundController_Kinmuddle : public EpisodeSoundController<KinmuddleSounds> {
public:
    using EpisodeSoundController::EpisodeSoundController;
};

} // namespace cw
