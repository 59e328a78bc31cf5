#pragma once
// Where an X display name ([protocol/][host]:number[.screen]) is served, and the first request of a
// connection to it: the setup, carrying the user's cookie for that display when there is one; and the
// head of an X server's reply to it.

#include <cstddef>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <vector>

namespace rt {

struct XDisplayName {
    std::string host; // empty for a display on this machine's own sockets
    int number = 0;
};

// Nothing for a name no X client library would take.
std::optional<XDisplayName> parseXDisplayName(const std::string& name);

// The socket addresses of a display on this machine, in the order Xlib tries them.
std::vector<std::string> localXSockets(int number);

// The setup request for a connection to display `number` through a socket whose far end is `peer`.
std::string xSetupRequest(const sockaddr& peer, int number);

// The head of the setup's reply: its status, the protocol's version and the length of what follows.
inline constexpr std::size_t X_SETUP_HEAD = 8;

enum class XSetupStatus { Refused, Accepted, Authenticate };

// The status of the reply whose head is `head` (in this machine's byte order, which the setup request
// asks for), or nothing when it is no X server's head: another status, another protocol, a length that
// does not fit the status, or fewer bytes than a head.
std::optional<XSetupStatus> xSetupStatus(const std::string& head);

} // namespace rt
