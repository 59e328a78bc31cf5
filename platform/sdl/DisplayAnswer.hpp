#pragma once
// Whether the display servers SDL would talk to let it open the display without a wait that never
// ends: each is asked, in the order SDL's video drivers try them, with the first request of a connection
// (X11's setup, with the user's credentials for that display; Wayland's sync) on a socket of its own,
// and its first answer is waited for up to a bound. A server that answers, however slowly, is then SDL's
// to open with no bound; one that sends nothing, or not an X server's answer, makes SDL wait for ever.

#include "platform/sdl/DeviceProbe.hpp"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace rt {

struct DisplayServer {
    enum class Kind { X11, Wayland };
    Kind kind = Kind::X11;
    std::string address; // the X display's name, as DISPLAY gives it, or the Wayland compositor's socket
    bool operator==(const DisplayServer&) const = default;
};

// The servers named in `env` that SDL's video drivers would connect to, in the order SDL tries them:
// that of `drivers` (SDL's own list, first tried first), or of SDL_VIDEODRIVER's list when it is set.
std::vector<DisplayServer> namedDisplayServers(const EnvLookup& env, const std::vector<std::string>& drivers);

// A connection to a display server, closed when it goes.
class DisplayConnection {
public:
    DisplayConnection() = default;
    explicit DisplayConnection(int fd) : fd_(fd) {}
    DisplayConnection(DisplayConnection&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    DisplayConnection& operator=(DisplayConnection&& other) noexcept;
    ~DisplayConnection() { close(); }
    int fd() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    void close();

private:
    int fd_ = -1;
};

struct DisplayAnswer {
    enum class Verdict {
        Opens,       // `server` took the connection as it would SDL's: `connection` is that one, still open
        Unavailable, // each server is not there, refused the connection or closed it: SDL finds that out
                     // at once too
        Silent,      // `server` took the connection (or left it pending) and sent nothing within the bound
        NotX,        // `server` answered within the bound, but not with an X server's reply to the setup
    };
    Verdict verdict = Verdict::Unavailable;
    DisplayServer server;
    DisplayConnection connection;
};

// Asks `servers` in turn, all within `bound`, up to the first whose answer decides what SDL will do with
// it: the one SDL would open, or one it would wait on for ever.
DisplayAnswer askDisplayServers(const std::vector<DisplayServer>& servers, std::chrono::milliseconds bound);

} // namespace rt
