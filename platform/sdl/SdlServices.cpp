#include "platform/sdl/SdlServices.hpp"

#include "platform/sdl/DeviceProbe.hpp"
#include "platform/sdl/DisplayAnswer.hpp"
#include "platform/sdl/SdlWindow.hpp"
#include "runtime/library/PrintableText.hpp"
#include "runtime/services/Services.hpp"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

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

// SDL's video drivers, in the order it tries them.
std::vector<std::string> sdlVideoDrivers() {
    std::vector<std::string> drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
        if (const char* name = SDL_GetVideoDriver(i)) drivers.emplace_back(name);
    return drivers;
}

// The check's connection to the display found, held until the window's own is open.
DisplayConnection& heldCheck() {
    static DisplayConnection held;
    return held;
}

} // namespace

bool sdlDisplayAvailable() {
    // Asked only when a display server is named: probing without one makes SDL's Wayland client
    // print an error although nothing is wrong.
    if (!displayServerNamed(processEnvironment())) return false;
    // Only the first answer is bounded: a server that accepts the connection and never answers, or
    // answers as no X server does, is given up on, and the run goes on without the display. One that
    // answers, however slowly (a display far away), is opened by SDL here with no bound, though its
    // opening takes a hundred round trips.
    DisplayAnswer answer =
        askDisplayServers(namedDisplayServers(processEnvironment(), sdlVideoDrivers()), DISPLAY_BOUND);
    if (answer.verdict == DisplayAnswer::Verdict::Silent) {
        std::fprintf(
            stderr, "cradlewee: the display server did not answer within %lld s\n",
            static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(DISPLAY_BOUND).count()));
        return false;
    }
    if (answer.verdict == DisplayAnswer::Verdict::NotX) {
        std::fprintf(stderr, "cradlewee: the display %s answered, but not as an X server\n",
                     printable(answer.server.address).c_str());
        return false;
    }
    // A server that resets when its last client leaves (as X servers do by default) is never left
    // without one from here to the window: SDL's look below and the window's connection come while the
    // check's is still open.
    heldCheck() = std::move(answer.connection);
    const bool usable = displayUsable();
    if (!usable) endDisplayCheck();
    return usable;
}

void endDisplayCheck() {
    heldCheck().close();
}

} // namespace rt
