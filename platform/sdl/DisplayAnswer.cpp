#include "platform/sdl/DisplayAnswer.hpp"

#include "platform/sdl/CallWithin.hpp"
#include "platform/sdl/XDisplayName.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace rt {
namespace {

using Clock = std::chrono::steady_clock;

// What came back on one connection: an answer (or its close), nothing by the deadline, or no
// connection at all.
enum class Reply { Came, None, Unreached };

struct Address {
    sockaddr_storage storage{};
    socklen_t length = 0;
    const sockaddr& get() const { return reinterpret_cast<const sockaddr&>(storage); }
};

int millisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 1 << 30));
}

// False when the deadline passes first; true too on an error, which the next call on `fd` then says.
bool ready(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd watched{fd, events, 0};
        const int n = ::poll(&watched, 1, millisecondsLeft(deadline));
        if (n >= 0) return n > 0;
        if (errno != EINTR) return true;
    }
}

Address unixAddress(const std::string& path) {
    Address a;
    auto& un = reinterpret_cast<sockaddr_un&>(a.storage);
    un.sun_family = AF_UNIX;
    const std::size_t size = std::min(path.size(), sizeof un.sun_path - 1);
    std::memcpy(un.sun_path, path.data(), size);
    // An abstract name (a leading NUL) is as long as it is; a path ends with its NUL.
    a.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + size + (path.front() != '\0'));
    return a;
}

std::vector<Address> lookUp(const std::string& host, int port, int flags) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    addrinfo* found = nullptr;
    std::vector<Address> addresses;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return addresses;
    for (const addrinfo* one = found; one; one = one->ai_next) {
        Address a;
        a.length = std::min<socklen_t>(one->ai_addrlen, sizeof a.storage);
        std::memcpy(&a.storage, one->ai_addr, a.length);
        addresses.push_back(a);
    }
    ::freeaddrinfo(found);
    return addresses;
}

// A host's addresses; a name's looked up on a thread of its own (a resolver may not answer either), and
// nothing when that has not ended by the deadline.
std::optional<std::vector<Address>> addressesOf(const std::string& host, int port,
                                                Clock::time_point deadline) {
    std::vector<Address> numeric = lookUp(host, port, AI_NUMERICHOST);
    if (!numeric.empty()) return numeric;
    return waitWithin(std::chrono::milliseconds(millisecondsLeft(deadline)),
                      [host, port] { return lookUp(host, port, AI_ADDRCONFIG); });
}

// Came once `fd` is connected, None while it is still pending at the deadline, Unreached when refused.
Reply connectBy(int fd, const Address& address, Clock::time_point deadline) {
    int connected = ::connect(fd, &address.get(), address.length);
    // A local server whose backlog is full has not taken the connection yet: asked again until it does.
    while (connected != 0 && errno == EAGAIN && Clock::now() < deadline) {
        ::poll(nullptr, 0, std::min(millisecondsLeft(deadline), 20));
        connected = ::connect(fd, &address.get(), address.length);
    }
    if (connected == 0) return Reply::Came;
    if (errno == EAGAIN) return Reply::None;
    if (errno != EINPROGRESS) return Reply::Unreached;
    if (!ready(fd, POLLOUT, deadline)) return Reply::None;
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0 ? Reply::Came
                                                                                    : Reply::Unreached;
}

// Came once all of `bytes` went (or the server closed the connection meanwhile: SDL finds that out at
// once), None when the deadline passes first.
Reply sendBy(int fd, const std::string& bytes, Clock::time_point deadline) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0)
            sent += static_cast<std::size_t>(n);
        else if (errno != EAGAIN && errno != EINTR)
            return Reply::Came;
        else if (!ready(fd, POLLOUT, deadline))
            return Reply::None;
    }
    return Reply::Came;
}

// Connects to `address`, sends the first request `request` makes for it and waits for any answer.
Reply ask(const Address& address, const std::function<std::string(const sockaddr&)>& request,
          Clock::time_point deadline) {
    const int fd = ::socket(address.get().sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return Reply::Unreached;
    Reply reply = connectBy(fd, address, deadline);
    if (reply == Reply::Came) reply = sendBy(fd, request(address.get()), deadline);
    if (reply == Reply::Came && !ready(fd, POLLIN, deadline)) reply = Reply::None;
    ::close(fd);
    return reply;
}

Reply askX(const std::string& name, Clock::time_point deadline) {
    const std::optional<XDisplayName> display = parseXDisplayName(name);
    if (!display) return Reply::Unreached;
    std::vector<Address> addresses;
    if (display->host.empty()) {
        for (const std::string& socket : localXSockets(display->number))
            addresses.push_back(unixAddress(socket));
    } else if (auto found = addressesOf(display->host, 6000 + display->number, deadline)) {
        addresses = std::move(*found);
    } else {
        return Reply::None;
    }
    const int number = display->number;
    for (const Address& address : addresses) {
        const Reply reply = ask(
            address, [number](const sockaddr& peer) { return xSetupRequest(peer, number); }, deadline);
        if (reply != Reply::Unreached) return reply;
    }
    return Reply::Unreached;
}

// wl_display.sync: object 1, request 0 with its size (12 bytes) above it, the new callback's id 2.
Reply askWayland(const std::string& path, Clock::time_point deadline) {
    const std::uint32_t sync[3] = {1, 12u << 16, 2};
    const std::string bytes(reinterpret_cast<const char*>(sync), sizeof sync);
    return ask(
        unixAddress(path), [&bytes](const sockaddr&) { return bytes; }, deadline);
}

std::optional<std::string> named(const EnvLookup& env, const char* name) {
    auto value = env(name);
    if (value && value->empty()) return std::nullopt;
    return value;
}

bool asked(std::string drivers, const char* driver) {
    std::transform(drivers.begin(), drivers.end(), drivers.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return drivers.find(driver) != std::string::npos;
}

} // namespace

DisplayServers namedDisplayServers(const EnvLookup& env) {
    DisplayServers servers;
    const std::optional<std::string> drivers = named(env, "SDL_VIDEODRIVER");
    if (!drivers || asked(*drivers, "x11")) servers.x11 = named(env, "DISPLAY");
    if (!drivers || asked(*drivers, "wayland")) {
        // As the Wayland client library finds it: an absolute path, or a name in the runtime folder.
        const std::optional<std::string> display = named(env, "WAYLAND_DISPLAY");
        const std::optional<std::string> runtime = named(env, "XDG_RUNTIME_DIR");
        if (display && display->front() == '/')
            servers.wayland = display;
        else if (display && runtime)
            servers.wayland = *runtime + "/" + *display;
    }
    return servers;
}

bool displaySilent(const DisplayServers& servers, std::chrono::milliseconds bound) {
    const Clock::time_point deadline = Clock::now() + bound;
    if (servers.x11 && askX(*servers.x11, deadline) == Reply::None) return true;
    return servers.wayland && askWayland(*servers.wayland, deadline) == Reply::None;
}

} // namespace rt
