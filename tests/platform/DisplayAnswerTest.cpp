/*
 * Checks how display servers are named, asked and judged, from plain parsing up to real sockets.
 * The first tests feed tables to the display name parser, the server list and the check of a
 * reply's head. The later ones let askDisplayServers connect to fake servers on loopback ports and
 * Unix sockets, then compare its verdict, the server it settled on and the connection it hands
 * back. The fakes release their descriptors, and the cookie restores XAUTHORITY, in their
 * destructors, so they must stay in scope while the servers are asked.
 */
#include "platform/sdl/DisplayAnswer.hpp"
#include "platform/sdl/XDisplayName.hpp"
#include "tests/support/ScratchFolder.hpp"

#include <gtest/gtest.h>

#include <X11/Xauth.h>

#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace rt {

// As failures show them.
void PrintTo(const DisplayServer& server, std::ostream* out) {
    *out << (server.kind == DisplayServer::Kind::X11 ? "X11 " : "Wayland ") << server.address;
}
void PrintTo(DisplayAnswer::Verdict verdict, std::ostream* out) {
    // Indexed by the enumerator's value, so the names must stand in the enum's order; a verdict
    // added without a name here would read past the end.
    const char* names[] = {"Opens", "Unavailable", "Silent", "NotX"};
    *out << names[static_cast<int>(verdict)];
}
void PrintTo(XSetupStatus status, std::ostream* out) {
    // Also indexed by value: Refused is 0, Accepted 1 and Authenticate 2.
    const char* names[] = {"Refused", "Accepted", "Authenticate"};
    *out << names[static_cast<int>(status)];
}

} // namespace rt

namespace {

using namespace std::chrono_literals;

TEST(XDisplayName, TakesTheNamesXlibTakes) {
    struct Case {
        const char* name;
        std::optional<rt::XDisplayName> parsed;
    };
    // The screen after the dot is dropped, so ":12.1" gives display 12. A unix prefix gives an
    // empty host, a tcp/ prefix is taken off and brackets around an IPv6 address go. In "::1:6"
    // the last colon parts host and number, yet "host::0" is refused.
    const Case cases[] = {
        {":0", rt::XDisplayName{"", 0}},
        {":12.1", rt::XDisplayName{"", 12}},
        {"unix:3", rt::XDisplayName{"", 3}},
        {"unix/:4", rt::XDisplayName{"", 4}},
        {"localhost:10.0", rt::XDisplayName{"localhost", 10}},
        {"tcp/far.example:2", rt::XDisplayName{"far.example", 2}},
        {"[::1]:5", rt::XDisplayName{"::1", 5}},
        {"::1:6", rt::XDisplayName{"::1", 6}},
        {"host::0", std::nullopt},
        {"no-number:", std::nullopt},
        {":x", std::nullopt},
        {"nothing", std::nullopt},
        {"/tmp/launch/org.server:0", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = rt::parseXDisplayName(c.name);
        // Stops the test on a mismatch, because the comparisons below read both optionals and may
        // do so only when both hold a value.
        ASSERT_EQ(parsed.has_value(), c.parsed.has_value()) << c.name;
        if (!parsed) continue;
        EXPECT_EQ(parsed->host, c.parsed->host) << c.name;
        EXPECT_EQ(parsed->number, c.parsed->number) << c.name;
    }
}

TEST(DisplayServers, AreThoseTheDriversWouldTalkToInTheirOrder) {
    using Kind = rt::DisplayServer::Kind;
    const std::vector<std::string> sdl = {"x11", "wayland", "KMSDRM", "offscreen"};
    const std::map<std::string, std::string> both = {{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "/w"}};
    const rt::DisplayServer x{Kind::X11, ":1"}, wayland{Kind::Wayland, "/w"};
    struct Case {
        std::map<std::string, std::string> env;
        std::vector<std::string> drivers;
        std::vector<rt::DisplayServer> servers;
    };
    // Copies the environment that names both servers and adds the driver override, so these cases
    // differ in nothing but SDL_VIDEODRIVER.
    auto with = [&](const std::string& drivers) {
        auto env = both;
        env["SDL_VIDEODRIVER"] = drivers;
        return env;
    };
    // Without an override the order of the driver list decides; with one, the order inside the
    // variable does, so "wayland,x11" puts Wayland first although sdl lists x11 first. Case does
    // not matter, as "X11" shows, and unknown names are skipped. A relative WAYLAND_DISPLAY is
    // joined to the runtime folder, while "/w" is used as it stands.
    const Case cases[] = {
        {{{"DISPLAY", ":0"}}, sdl, {{Kind::X11, ":0"}}},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-1"}}, sdl, {}}, // no runtime folder
        {{{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/u"}},
         sdl,
         {{Kind::Wayland, "/run/u/wayland-1"}}},
        {both, sdl, {x, wayland}},
        {both, {"wayland", "x11"}, {wayland, x}}, // an SDL that tries Wayland first
        {both, {"x11"}, {x}},                     // an SDL without Wayland
        {with("X11"), sdl, {x}},
        {with("wayland"), sdl, {wayland}},
        {with("wayland,x11"), sdl, {wayland, x}},
        {with("none,x11"), sdl, {x}},
        {with("offscreen"), sdl, {}},
        {with("x11 "), sdl, {}}, // SDL takes whole names only
    };
    for (const Case& c : cases) {
        const std::vector<rt::DisplayServer> servers = rt::namedDisplayServers(
            [&](const char* name) {
                auto it = c.env.find(name);
                return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
            },
            c.drivers);
        // Shows the override in the failure message, or nothing for a case that has none; at()
        // alone would throw there.
        EXPECT_EQ(servers, c.servers) << (c.env.count("SDL_VIDEODRIVER") ? c.env.at("SDL_VIDEODRIVER") : "");
    }
}

// A reply's head in this machine's byte order, as the setup request asks for it.
std::string head(unsigned char status, unsigned char reasonLength, std::uint16_t major, std::uint16_t words) {
    // Eight bytes: status, length of the reason, two bytes of major version, two of minor version
    // left at zero, and two for the length of what follows, counted in four-byte words.
    std::string bytes(8, '\0');
    bytes[0] = static_cast<char>(status);
    bytes[1] = static_cast<char>(reasonLength);
    // Copying the bytes keeps the machine's own order without writing through a misaligned
    // pointer.
    std::memcpy(bytes.data() + 2, &major, 2);
    std::memcpy(bytes.data() + 6, &words, 2);
    return bytes;
}

TEST(XSetupStatus, OnlyOfAnXServersHead) {
    using Status = rt::XSetupStatus;
    struct Case {
        std::string head;
        std::optional<Status> status;
    };
    // A reason of 30 bytes is padded to 32, which is exactly 8 words, so that refusal counts; with
    // 2 words only 8 bytes follow and the head is rejected. Authenticate is taken even with major
    // version 0. The last case is one byte short of a head.
    const Case cases[] = {
        {head(1, 0, 11, 8), Status::Accepted},
        {head(1, 0, 11, 2000), Status::Accepted},
        {head(0, 0, 11, 0), Status::Refused},
        {head(0, 30, 11, 8), Status::Refused},
        {head(2, 0, 0, 5), Status::Authenticate},
        {head(1, 0, 12, 8), std::nullopt},  // another protocol
        {head(1, 0, 11, 3), std::nullopt},  // too short for a server's description
        {head(0, 30, 11, 2), std::nullopt}, // a reason longer than the reply
        {head(3, 0, 11, 8), std::nullopt},
        {"SSH-2.0-", std::nullopt},
        {head(1, 0, 11, 8).substr(0, 7), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::xSetupStatus(c.head), c.status) << testing::PrintToString(c.head);
}

// A listening socket on a loopback X display port; connections to it complete whether it accepts or not.
struct LoopbackDisplay {
    int listener = -1;
    // Stays empty when no port could be had; the tests assert on that before they use the display.
    std::string name;

    LoopbackDisplay() {
        for (int number = 100; number < 400 && name.empty(); ++number) {
            listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<std::uint16_t>(6000 + number));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                ::listen(listener, 4) == 0) {
                name = "127.0.0.1:" + std::to_string(number);
            } else {
                ::close(listener);
            }
        }
    }
    ~LoopbackDisplay() { ::close(listener); }
};

// The user's cookie for a display on this machine, in an authority file of the test's own.
struct Cookie {
    // Declared before the file, whose path is made from it; members are initialised in the order
    // of declaration.
    cwtest::ScratchFolder folder{"display_cookie"};
    std::string file = folder / "authority", data = "0123456789abcdef";
    // What XAUTHORITY held before, or nullopt when it was not set at all.
    std::optional<std::string> was;

    explicit Cookie(int number) {
        // Zeroed, and one byte is held back from gethostname, so the name ends in a zero even if
        // it is cut short.
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        const std::string display = std::to_string(number);
        char name[] = "MIT-MAGIC-COOKIE-1";
        // The entry is bound to this host's name and the display number. Its lengths leave out the
        // closing zeros, and its pointers lead into locals and into data, which is enough because
        // it is written out before the constructor ends.
        Xauth entry{FamilyLocal,
                    static_cast<unsigned short>(std::strlen(host)),
                    host,
                    static_cast<unsigned short>(display.size()),
                    const_cast<char*>(display.c_str()),
                    static_cast<unsigned short>(sizeof name - 1),
                    name,
                    static_cast<unsigned short>(data.size()),
                    data.data()};
        if (FILE* out = std::fopen(file.c_str(), "wb")) {
            XauWriteAuth(out, &entry);
            std::fclose(out);
        }
        // Read before the variable is overwritten, or the old value would be lost.
        if (const char* v = std::getenv("XAUTHORITY")) was = v;
        ::setenv("XAUTHORITY", file.c_str(), 1);
    }
    // Unsets the variable if it was not set before; putting back an empty value would not be the
    // same.
    ~Cookie() { was ? ::setenv("XAUTHORITY", was->c_str(), 1) : ::unsetenv("XAUTHORITY"); }
};

std::string readExactly(int fd, std::size_t size) {
    std::string bytes(size, '\0');
    std::size_t got = 0;
    // One read on a stream may return fewer bytes than asked for, so it goes on until the size is
    // reached or a read gives zero or an error. The result is then shorter: if 12 are wanted and
    // the peer closes after 7, it holds 7.
    for (ssize_t n; got < size && (n = ::read(fd, bytes.data() + got, size - got)) > 0;)
        got += static_cast<std::size_t>(n);
    return bytes.substr(0, got);
}

// A display that takes one connection, reads the setup request, sends `answer` and then closes the
// connection or keeps it (until it goes); what it read is `request`.
struct ScriptedDisplay {
    LoopbackDisplay display;
    std::string request;
    int connection = -1;
    std::thread server;

    ScriptedDisplay(std::string answer, bool close) {
        // The thread works on this object's members, so the object must stay where it is until the
        // join; the answer and the flag are copied in.
        server = std::thread([this, answer, close] {
            connection = ::accept(display.listener, nullptr, nullptr);
            request = readExactly(connection, 12);
            // A shorter request means the client went away or the accept failed; its length fields
            // are then not read.
            if (request.size() == 12) {
                std::uint16_t name = 0, data = 0; // in the byte order the request says, this machine's
                std::memcpy(&name, request.data() + 6, 2);
                std::memcpy(&data, request.data() + 8, 2);
                // Name and data are each padded to a multiple of four: a name of 18 bytes takes
                // (18 + 3) / 4 * 4 = 20 and data of 16 stays 16, so 36 bytes follow the first 12.
                request += readExactly(connection, (name + 3u) / 4 * 4 + (data + 3u) / 4 * 4);
            }
            [[maybe_unused]] const ssize_t sent = ::write(connection, answer.data(), answer.size());
            // Shuts the connection down without giving up the descriptor, which the destructor
            // still has to close.
            if (close) ::shutdown(connection, SHUT_RDWR);
        });
    }
    ~ScriptedDisplay() {
        ::shutdown(display.listener, SHUT_RDWR); // an accept still waiting ends
        // The thread has to be finished before the connection is closed, since it sets and uses
        // that descriptor.
        server.join();
        if (connection >= 0) ::close(connection);
    }
    // Whether the connection the display took is still open at the far end (nothing waiting to read).
    bool heldOpen() {
        char byte;
        // An open connection with nothing to read fails with EAGAIN. Once the far end has closed,
        // recv returns 0 instead, and a waiting byte would give 1; both count as not held open.
        return ::recv(connection, &byte, 1, MSG_DONTWAIT) < 0 && errno == EAGAIN;
    }
};

// A Wayland compositor's socket in a folder of the test's own that takes connections and never answers.
struct SilentWayland {
    cwtest::ScratchFolder folder{"display"};
    std::string path = folder / "wayland-0";
    int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);

    SilentWayland() {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Strictly shorter than the field, which leaves room for the closing zero that the cleared
        // address supplies.
        EXPECT_LT(path.size(), sizeof address.sun_path);
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Listening is enough for a client's connect to succeed; nothing here needs to accept.
        EXPECT_EQ(::listen(listener, 4), 0);
    }
    ~SilentWayland() { ::close(listener); }
};

using Verdict = rt::DisplayAnswer::Verdict;

rt::DisplayServer x11(const std::string& name) {
    return {rt::DisplayServer::Kind::X11, name};
}
rt::DisplayServer wayland(const std::string& path) {
    return {rt::DisplayServer::Kind::Wayland, path};
}

// The refusing server reads the setup request and refuses it, as an X server does a wrong cookie.
TEST(DisplayAnswer, UnavailableWhenEachServerRefusesClosesOrIsNotThere) {
    // Four servers that fail in different ways: one refuses, one closes without a word, one has
    // nothing listening on its port and one has no socket file.
    ScriptedDisplay refusing(head(0, 0, 11, 0), true), closing("", true);
    LoopbackDisplay gone;
    ASSERT_FALSE(refusing.display.name.empty() || closing.display.name.empty() || gone.name.empty());
    // The cookie must carry the refusing display's number, taken from behind the colon of its
    // name, and must be in place before the servers are asked.
    const Cookie cookie(std::stoi(refusing.display.name.substr(refusing.display.name.find(':') + 1)));
    ::close(gone.listener);
    // A fresh socket, bound to nothing, takes the closed one's place so that the destructor has a
    // descriptor of its own to close.
    gone.listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); // nothing listens there now
    const rt::DisplayAnswer answer =
        rt::askDisplayServers({x11(refusing.display.name), x11(closing.display.name), x11(gone.name),
                               wayland("/nowhere/wayland-0")},
                              30s);
    EXPECT_EQ(answer.verdict, Verdict::Unavailable);
    EXPECT_FALSE(answer.connection.isOpen());
    const std::string& header = refusing.request;
    // The 12 fixed bytes, the cookie's name of 18 padded to 20, and its 16 bytes of data, 48 in
    // all.
    ASSERT_EQ(header.size(), 12u + 20 + 16);
    // The first byte tells the byte order, 'l' for little-endian and 'B' for big-endian. The
    // values checked below fit in one byte, so the order decides which half of each two-byte field
    // holds them.
    const bool little = header[0] == 'l';
    EXPECT_TRUE(little || header[0] == 'B');
    EXPECT_EQ(header[little ? 2 : 3], 11); // protocol 11
    EXPECT_EQ(header[little ? 6 : 7], 18); // the cookie's name and data, as long as they are
    EXPECT_EQ(header[little ? 8 : 9], 16);
    // The length is given because the literal contains the two padding zeros, at which a plain
    // conversion would stop.
    EXPECT_EQ(header.substr(12), std::string("MIT-MAGIC-COOKIE-1\0\0", 20) + cookie.data);
}

// What one X display's answer makes of it, a silent Wayland socket coming after it, as SDL tries them.
TEST(DisplayAnswer, DecidedByTheFirstServerThatAnswersAsSdlWouldHaveIt) {
    struct Case {
        const char* what;
        std::string answer;
        bool close;
        Verdict verdict;
        // Whether the answer should name the X display; if not, the question moved on to the
        // Wayland socket after it.
        bool x11Decides;
    };
    // A refusal or a bare close passes the question on, and the silent Wayland socket then gives
    // the verdict. An X display that sends nothing is itself the silent one, and bytes that make
    // no X head end the search with NotX, closed or not. The welcome with 200 words sends none of
    // the 800 bytes it announces; its head alone is enough for Opens.
    const Case cases[] = {
        {"an X server's welcome", head(1, 0, 11, 8) + std::string(32, '\0'), false, Verdict::Opens, true},
        {"a welcome in pieces to come", head(1, 0, 11, 200), false, Verdict::Opens, true},
        {"an X server's refusal", head(0, 0, 11, 0), true, Verdict::Silent, false},
        {"a close", "", true, Verdict::Silent, false},
        {"nothing", "", false, Verdict::Silent, true},
        {"a shell server's greeting", "SSH-2.0-OpenSSH_9.2p1\r\n", false, Verdict::NotX, true},
        {"a web server's refusal", "HTTP/1.1 400 Bad Request\r\n\r\n", true, Verdict::NotX, true},
        {"a head of another protocol", head(1, 0, 12, 8), false, Verdict::NotX, true},
        {"a short head, then nothing", head(1, 0, 11, 8).substr(0, 5), false, Verdict::NotX, true},
        {"a short head, then the close", head(1, 0, 11, 8).substr(0, 5), true, Verdict::NotX, true},
    };
    for (const Case& c : cases) {
        // Both servers are made anew for each case, as a scripted display takes a single
        // connection.
        ScriptedDisplay x(c.answer, c.close);
        SilentWayland silent;
        ASSERT_FALSE(x.display.name.empty()) << c.what;
        // The limit is what ends the cases in which a server stays silent, so each of those waits
        // for it.
        rt::DisplayAnswer answer = rt::askDisplayServers({x11(x.display.name), wayland(silent.path)}, 300ms);
        EXPECT_EQ(answer.verdict, c.verdict) << c.what;
        EXPECT_EQ(answer.server, c.x11Decides ? x11(x.display.name) : wayland(silent.path)) << c.what;
        EXPECT_EQ(answer.connection.isOpen(), c.verdict == Verdict::Opens) << c.what;
        // The rest needs an open connection, which only the Opens verdict hands back.
        if (c.verdict != Verdict::Opens) continue;
        // The connection handed back is the one the server took, still open until it is closed.
        EXPECT_TRUE(x.heldOpen()) << c.what;
        answer.connection.close();
        // Shows that close() reached the server's end: its recv now reports the end of the stream.
        EXPECT_FALSE(x.heldOpen()) << c.what;
    }
}

TEST(DisplayAnswer, SilentForAServerThatTakesTheConnectionAndSendsNothing) {
    LoopbackDisplay silent; // listens and never accepts
    ASSERT_FALSE(silent.name.empty());
    // The connection succeeds without an accept, so the verdict rests on the missing answer and
    // not on a failed connect.
    EXPECT_EQ(rt::askDisplayServers({x11(silent.name)}, 100ms).verdict, Verdict::Silent);
    SilentWayland compositor;
    EXPECT_EQ(rt::askDisplayServers({wayland(compositor.path)}, 100ms).verdict, Verdict::Silent);
    // No socket exists under this name, so connecting fails and the verdict is Unavailable, unlike
    // for the silent one beside it.
    EXPECT_EQ(rt::askDisplayServers({wayland(compositor.path + "-none")}, 100ms).verdict,
              Verdict::Unavailable);
}

} // namespace
