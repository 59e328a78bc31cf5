#pragma once
// Where the game finds the platform: the front end installs one implementation of each service.
// Until then headless stand-ins that record what they are asked are in place.

#include "runtime/services/Analytics.hpp"
#include "runtime/services/Cursor.hpp"
#include "runtime/services/Dialog.hpp"
#include "runtime/services/Navigator.hpp"
#include "runtime/services/Sound.hpp"

#include <memory>

namespace rt {

struct Services {
    std::shared_ptr<SoundSystem> sound;
    std::shared_ptr<Navigator> navigator;
    std::shared_ptr<DialogService> dialog;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<Cursor> cursor;
};

Services& services();
void installServices(Services s);

} // namespace rt
