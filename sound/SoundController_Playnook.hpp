#pragma once
// The Playnook episode's sound controller.

#include "sound/EpisodeSoundController.hpp"
#include "sound/catalogues/PlaynookSounds.hpp"

namespace cw {

class SoundController_Playnook : public EpisodeSoundController<PlaynookSounds> {
public:
    using EpisodeSoundController::EpisodeSoundController;
};

} // namespace cw
