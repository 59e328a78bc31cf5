#include "platform/sdl/SdlServices.hpp"

#include "platform/sdl/DeviceProbe.hpp"
#include "platform/sdl/SdlWindow.hpp"
#include "runtime/services/Services.hpp"

#include <SDL.h>

namespace rt {

SdlServices installSdlServices() {
    SdlServices s{std::make_shared<SdlAudio>(), std::make_shared<SdlNavigator>(),
                  std::make_shared<SdlDialog>(), std::make_shared<SdlCursor>()};
    Services all = services();
    all.sound = s.audio;
    all.navigator = s.navigator;
    all.dialog = s.dialog;
    all.cursor = s.cursor;
    installServices(std::move(all));
    return s;
}

bool sdlDisplayAvailable() {
    // Asked only when a display server is named: probing without one makes SDL's Wayland client
    // print an error although nothing is wrong.
    if (!displayServerNamed(processEnvironment())) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    bool usable = SDL_GetNumVideoDisplays() > 0 && SdlWindow::driverShows();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return usable;
}

} // namespace rt
