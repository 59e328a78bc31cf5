/*
 * Binds the shared sound controller to the ids and table of KinoutingSounds, with the base
 * constructor inherited unchanged.
 */
#pragma once
// Kinouting's sound controller.

#include "sound/EpisodeSoundController.hpp"
#include "sound/catalogues/KinoutingSounds.hpp"

namespace cw {

class SoundController_Kinouting : public EpisodeSoundController<KinoutingSounds> {
public:
    using EpisodeSoundController::EpisodeSoundController;
};

} // namespace cw
