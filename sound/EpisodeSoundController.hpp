#pragma once
// An episode's sound controller: the one mechanism over that episode's catalogue, with the episode's id
// constants as members (SoundController_Cookaroo::SOUND_CLICK).

#include "sound/SoundController.hpp"

#include <utility>

namespace cw {

template <class Ids> class EpisodeSoundController : public SoundController, public Ids {
public:
    explicit EpisodeSoundController(rt::LibraryPtr library = nullptr)
        : SoundController(Ids::table(), std::move(library)) {}
};

} // namespace cw
