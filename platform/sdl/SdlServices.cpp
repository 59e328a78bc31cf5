#include "platform/sdl/SdlServices.hpp"

#include "platform/sdl/DeviceProbe.hpp"
#include "platform/sdl/DisplayAnswer.hpp"
#include "platform/sdl/SdlWindow.hpp"
#include "runtime/services/Services.hpp"

#include <SDL.h>

#include <cstdio>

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

namespace {

bool displayUsable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    bool usable = SDL_GetNumVideoDisplays() > 0 && SdlWindow::driverShows();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return usable;
}

} // namespace

bool sdlDisplayAvailable() {
    // Asked only when a display server is named: probing without one makes SDL's Wayland client
    // print an error although nothing is wrong.
    if (!displayServerNamed(processEnvironment())) return false;
    // Only the first answer is bounded: a server that accepts the connection and never answers is given
    // up on, and the run goes on without the display. One that answers, however slowly (a display far
    // away), is opened by SDL here with no bound, though its opening takes a hundred round trips.
    if (!displaySilent(namedDisplayServers(processEnvironment()), DISPLAY_BOUND)) return displayUsable();
    std::fprintf(
        stderr, "cradlewee: the display server did not answer within %lld s\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(DISPLAY_BOUND).count()));
    return false;
}

} // namespace rt
