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

namespace rt {
namespace {

using Clock = std::chrono::steady_clock;

// What came back on one connection: the answer of a server SDL would open, a refusal (or the
// connection's close, which SDL finds out at once too), nothing by the deadline, an answer that is not
// an X server's, or no connection at all.
enum class Reply { Taken, Refused, None, NotX, Unreached };

struct Asked {
    Reply reply = Reply::Unreached;
    DisplayConnection connection; // open when the reply is Taken
};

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

// Taken once `fd` is connected, None while it is still pending at the deadline, Unreached when refused.
Reply connectBy(int fd, const Address& address, Clock::time_point deadline) {
    int connected = ::connect(fd, &address.get(), address.length);
    // A local server whose backlog is full has not taken the connection yet: asked again until it does.
    while (connected != 0 && errno == EAGAIN && Clock::now() < deadline) {
        ::poll(nullptr, 0, std::min(millisecondsLeft(deadline), 20));
        connected = ::connect(fd, &address.get(), address.length);
    }
    if (connected == 0) return Reply::Taken;
    if (errno == EAGAIN) return Reply::None;
    if (errno != EINPROGRESS) return Reply::Unreached;
    if (!ready(fd, POLLOUT, deadline)) return Reply::None;
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0 ? Reply::Taken
                                                                                    : Reply::Unreached;
}

// Taken once all of `bytes` went, Refused when the server closed the connection meanwhile, None when the
// deadline passes first.
Reply sendBy(int fd, const std::string& bytes, Clock::time_point deadline) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0)
            sent += static_cast<std::size_t>(n);
        else if (errno != EAGAIN && errno != EINTR)
            return Reply::Refused;
        else if (!ready(fd, POLLOUT, deadline))
            return Reply::None;
    }
    return Reply::Taken;
}

// Up to `size` bytes from `fd`: fewer when the deadline passes or the server closes (`closed`) first.
std::string readUpTo(int fd, std::size_t size, Clock::time_point deadline, bool& closed) {
    std::string got;
    closed = false;
    while (got.size() < size && ready(fd, POLLIN, deadline)) {
        char bytes[64];
        const ssize_t n = ::recv(fd, bytes, std::min(sizeof bytes, size - got.size()), 0);
        if (n > 0) {
            got.append(bytes, static_cast<std::size_t>(n));
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            closed = true;
            break;
        }
    }
    return got;
}

// Connects to `address`, sends the first request `request` makes for it, and lets `answer` say what
// came back on the connection by the deadline.
Asked ask(const Address& address, const std::function<std::string(const sockaddr&)>& request,
          const std::function<Reply(int, Clock::time_point)>& answer, Clock::time_point deadline) {
    Asked asked{Reply::Unreached, DisplayConnection(::socket(address.get().sa_family,
                                                             SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))};
    if (!asked.connection.isOpen()) return asked;
    const int fd = asked.connection.fd();
    asked.reply = connectBy(fd, address, deadline);
    if (asked.reply == Reply::Taken) asked.reply = sendBy(fd, request(address.get()), deadline);
    if (asked.reply == Reply::Taken) asked.reply = answer(fd, deadline);
    if (asked.reply != Reply::Taken) asked.connection.close();
    return asked;
}

// Xlib reads the head of the setup's reply, then as much more as the head says: from a server that sends
// no true head it may wait for ever. A refusal or a close it reports at once, and SDL tries its next driver.
Reply xAnswer(int fd, Clock::time_point deadline) {
    bool closed = false;
    const std::string head = readUpTo(fd, X_SETUP_HEAD, deadline, closed);
    if (head.empty()) return closed ? Reply::Refused : Reply::None;
    const std::optional<XSetupStatus> status = xSetupStatus(head);
    if (!status) return Reply::NotX;
    return *status == XSetupStatus::Accepted ? Reply::Taken : Reply::Refused;
}

Asked askX(const std::string& name, Clock::time_point deadline) {
    const std::optional<XDisplayName> display = parseXDisplayName(name);
    if (!display) return {};
    std::vector<Address> addresses;
    if (display->host.empty()) {
        for (const std::string& socket : localXSockets(display->number))
            addresses.push_back(unixAddress(socket));
    } else if (auto found = addressesOf(display->host, 6000 + display->number, deadline)) {
        addresses = std::move(*found);
    } else {
        return {Reply::None, {}};
    }
    const int number = display->number;
    for (const Address& address : addresses) {
        Asked asked = ask(
            address, [number](const sockaddr& peer) { return xSetupRequest(peer, number); }, xAnswer,
            deadline);
        if (asked.reply != Reply::Unreached) return asked;
    }
    return {};
}

// wl_display.sync: object 1, request 0 with its size (12 bytes) above it, the new callback's id 2. SDL
// keeps to a compositor that took the connection, so any answer, or its close, is one SDL gets at once.
Asked askWayland(const std::string& path, Clock::time_point deadline) {
    const std::uint32_t sync[3] = {1, 12u << 16, 2};
    const std::string bytes(reinterpret_cast<const char*>(sync), sizeof sync);
    return ask(
        unixAddress(path), [&bytes](const sockaddr&) { return bytes; },
        [](int fd, Clock::time_point until) { return ready(fd, POLLIN, until) ? Reply::Taken : Reply::None; },
        deadline);
}

std::optional<std::string> named(const EnvLookup& env, const char* name) {
    auto value = env(name);
    if (value && value->empty()) return std::nullopt;
    return value;
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The drivers SDL tries, in its order: those of SDL_VIDEODRIVER's comma-separated list that it has (as
// SDL matches them: whole names, in any case), or all it has.
std::vector<std::string> driversTried(const EnvLookup& env, const std::vector<std::string>& drivers) {
    std::vector<std::string> known;
    for (const std::string& driver : drivers)
        known.push_back(lowered(driver));
    const std::optional<std::string> asked = named(env, "SDL_VIDEODRIVER");
    if (!asked) return known;
    std::vector<std::string> tried;
    for (std::size_t at = 0; at <= asked->size();) {
        const std::size_t comma = std::min(asked->find(',', at), asked->size());
        const std::string one = lowered(asked->substr(at, comma - at));
        if (std::find(known.begin(), known.end(), one) != known.end()) tried.push_back(one);
        at = comma + 1;
    }
    return tried;
}

} // namespace

DisplayConnection& DisplayConnection::operator=(DisplayConnection&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void DisplayConnection::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::vector<DisplayServer> namedDisplayServers(const EnvLookup& env,
                                               const std::vector<std::string>& drivers) {
    std::vector<DisplayServer> servers;
    for (const std::string& driver : driversTried(env, drivers)) {
        if (driver == "x11") {
            if (auto display = named(env, "DISPLAY")) servers.push_back({DisplayServer::Kind::X11, *display});
        } else if (driver == "wayland") {
            // As the Wayland client library finds it: an absolute path, or a name in the runtime folder.
            const std::optional<std::string> display = named(env, "WAYLAND_DISPLAY");
            const std::optional<std::string> runtime = named(env, "XDG_RUNTIME_DIR");
            if (display && display->front() == '/')
                servers.push_back({DisplayServer::Kind::Wayland, *display});
            else if (display && runtime)
                servers.push_back({DisplayServer::Kind::Wayland, *runtime + "/" + *display});
        }
    }
    return servers;
}

DisplayAnswer askDisplayServers(const std::vector<DisplayServer>& servers, std::chrono::milliseconds bound) {
    const Clock::time_point deadline = Clock::now() + bound;
    for (const DisplayServer& server : servers) {
        Asked asked = server.kind == DisplayServer::Kind::X11 ? askX(server.address, deadline)
                                                              : askWayland(server.address, deadline);
        switch (asked.reply) {
        case Reply::Taken:
            return {DisplayAnswer::Verdict::Opens, server, std::move(asked.connection)};
        case Reply::None:
            return {DisplayAnswer::Verdict::Silent, server, {}};
        case Reply::NotX:
            return {DisplayAnswer::Verdict::NotX, server, {}};
        case Reply::Refused:
        case Reply::Unreached:
            break; // SDL goes on to its next driver
        }
    }
    return {};
}

} // namespace rt
