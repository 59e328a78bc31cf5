#include "platform/sdl/SdlServices.hpp"

#include "platform/sdl/DeviceProbe.hpp"
#include "runtime/services/Services.hpp"

#include <SDL.h>
#include <cstdlib>
#include <cstring>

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
    // Without a display server SDL settles on a driver that draws nowhere; that counts as a display only
    // when asked for by name (SDL_VIDEODRIVER), as tests may do.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
                                std::strcmp(driver, "evdev") == 0);
    bool usable = SDL_GetNumVideoDisplays() > 0 && (!invisible || (asked && std::strcmp(asked, driver) == 0));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return usable;
}

} // namespace rt
