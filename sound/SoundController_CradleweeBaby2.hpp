#pragma once
// The CradleweeBaby2 episode's sound controller.

#include "sound/EpisodeSoundController.hpp"
#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

namespace cw {

class SoundController_CradleweeBaby2 : public EpisodeSoundController<CradleweeBaby2Sounds> {
public:
    using EpisodeSoundController::EpisodeSoundController;
};

} // namespace cw
