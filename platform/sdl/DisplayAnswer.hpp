#pragma once
// Whether the display servers SDL would talk to answer at all: each is sent the first request of a
// connection (X11's setup, with the user's credentials for that display; Wayland's sync) on a socket of
// its own, and its first answer is waited for up to a bound. A server that answers, however slowly, is
// then SDL's to open with no bound; only one that sends nothing makes the wait the whole bound.

#include "platform/sdl/DeviceProbe.hpp"

#include <chrono>
#include <optional>
#include <string>

namespace rt {

struct DisplayServers {
    std::optional<std::string> x11;     // the X display's name, as DISPLAY gives it
    std::optional<std::string> wayland; // the Wayland compositor's socket
};

// The servers named in `env` that SDL's video drivers would connect to (those SDL_VIDEODRIVER names,
// when it is set).
DisplayServers namedDisplayServers(const EnvLookup& env);

// True when a server took the connection (or left it pending) and sent nothing within `bound`. One
// that refuses it, closes it or cannot be reached at all is not silent: SDL finds that out at once.
bool displaySilent(const DisplayServers& servers, std::chrono::milliseconds bound);

} // namespace rt
