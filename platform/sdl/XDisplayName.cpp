/*
 * Four independent steps of reaching an X server, with no state kept between them. Parsing splits
 * a display name into host and number; the number then picks the local socket paths and, together
 * with the connected peer's address, the cookie that goes into the setup request. The request is
 * written in this machine's byte order and says so in its first byte, which is why the reply's
 * head can be read back without swapping.
 */
#include "platform/sdl/XDisplayName.hpp"

#include <X11/X.h>
#include <X11/Xauth.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <netinet/in.h>
#include <unistd.h>

namespace rt {
namespace {

constexpr char COOKIE[] = "MIT-MAGIC-COOKIE-1";

void put16(std::string& out, std::uint16_t value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value); // in this machine's byte order
}

std::uint16_t get16(const std::string& bytes, std::size_t at) {
    std::uint16_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value); // in this machine's byte order
    return value;
}

void padded(std::string& out, const std::string& piece) {
    // The outer remainder keeps a piece already on a 4-byte boundary from gaining a whole extra
    // word: the 18-byte cookie name gets 2 zeros, a 16-byte cookie none.
    out += piece;
    out.append((4 - piece.size() % 4) % 4, '\0');
}

// The cookie Xlib would send: looked up by the peer's address, a loopback or local socket standing for
// this machine's name.
std::optional<std::pair<std::string, std::string>> cookieFor(const sockaddr& peer, int number) {
    // Stays local unless the peer proves to be a remote address, so a Unix socket and a loopback
    // address both end in the host name lookup below.
    unsigned short family = FamilyLocal;
    std::string address;
    if (peer.sa_family == AF_INET6) {
        const in6_addr& a = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&a)) {
            address.assign(reinterpret_cast<const char*>(&a) + 12, 4);
            if (address != std::string("\x7f\0\0\x01", 4)) family = FamilyInternet;
        } else if (!IN6_IS_ADDR_LOOPBACK(&a)) {
            family = FamilyInternet6;
            address.assign(reinterpret_cast<const char*>(&a), sizeof a);
        }
    } else if (peer.sa_family == AF_INET) {
        const in_addr& a = reinterpret_cast<const sockaddr_in&>(peer).sin_addr;
        if (a.s_addr != htonl(INADDR_LOOPBACK)) {
            family = FamilyInternet;
            address.assign(reinterpret_cast<const char*>(&a), sizeof a);
        }
    }
    if (family == FamilyLocal) {
        char host[256] = {};
        if (gethostname(host, sizeof host - 1) != 0) return std::nullopt;
        address = host;
    }
    const std::string display = std::to_string(number);
    char* names[] = {const_cast<char*>(COOKIE)};
    int lengths[] = {static_cast<int>(sizeof COOKIE - 1)};
    Xauth* found = XauGetBestAuthByAddr(family, address.size(), address.data(), display.size(),
                                        display.data(), 1, names, lengths);
    if (!found) return std::nullopt;
    // Copied by length, since cookie data is binary and may hold zero bytes, and before the entry
    // that owns them is freed.
    std::pair<std::string, std::string> cookie{std::string(found->name, found->name_length),
                                               std::string(found->data, found->data_length)};
    XauDisposeAuth(found);
    return cookie;
}

} // namespace

std::optional<XDisplayName> parseXDisplayName(const std::string& name) {
    // The last colon splits the name, so an IPv6 host keeps its own: "[::1]:0" gives host "::1"
    // and number 0.
    const std::size_t colon = name.rfind(':');
    if (colon == std::string::npos || name.front() == '/') return std::nullopt;
    std::string host = name.substr(0, colon);
    std::string protocol;
    if (const std::size_t slash = host.find('/'); slash != std::string::npos) {
        protocol = host.substr(0, slash);
        host.erase(0, slash + 1);
    }
    if (!host.empty() && host.back() == ':') return std::nullopt; // DECnet
    if (host.size() > 1 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (protocol == "unix" || host == "unix") host.clear();
    const std::string digits = name.substr(colon + 1, name.find('.', colon) - colon - 1);
    // At most five digits, so stoi below cannot overflow or throw.
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return XDisplayName{host, std::stoi(digits)};
}

std::vector<std::string> localXSockets(int number) {
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    // The abstract name starts with a zero byte, so its length must come from size(), not from a C
    // string.
    return {std::string(1, '\0') + path, path}; // the abstract name first, as Xlib on Linux
}

std::string xSetupRequest(const sockaddr& peer, int number) {
    const auto cookie = cookieFor(peer, number);
    const std::string name = cookie ? cookie->first : "", data = cookie ? cookie->second : "";
    std::string request(1, std::endian::native == std::endian::little ? 'l' : 'B');
    request += '\0';
    put16(request, 11); // protocol 11.0
    put16(request, 0);
    // The lengths are sent unpadded, though the strings themselves are padded. Without a cookie
    // both are 0 and the request is just its 12-byte header.
    put16(request, static_cast<std::uint16_t>(name.size()));
    put16(request, static_cast<std::uint16_t>(data.size()));
    put16(request, 0);
    padded(request, name);
    padded(request, data);
    return request;
}

std::optional<XSetupStatus> xSetupStatus(const std::string& head) {
    if (head.size() < X_SETUP_HEAD) return std::nullopt;
    const std::uint16_t major = get16(head, 2), words = get16(head, 6);
    switch (head[0]) {
    case 0: // failed: the reason's length, the version, and the reason padded to whole words
        // The cast keeps lengths above 127 positive. A reason of 5 bytes must come with (5 + 3) /
        // 4 = 2 words.
        if (major == 11 && words == (static_cast<unsigned char>(head[1]) + 3) / 4)
            return XSetupStatus::Refused;
        break;
    case 1: // success: the version, and at least the fixed part of the server's description
        if (major == 11 && words >= 8) return XSetupStatus::Accepted;
        break;
    case 2: // authenticate: only the length of the reason is set
        return XSetupStatus::Authenticate;
    }
    return std::nullopt;
}

} // namespace rt
