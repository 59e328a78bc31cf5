#include "platform/sdl/DisplayAnswer.hpp"
#include "platform/sdl/XDisplayName.hpp"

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

namespace {

using namespace std::chrono_literals;

TEST(XDisplayName, TakesTheNamesXlibTakes) {
    struct Case {
        const char* name;
        std::optional<rt::XDisplayName> parsed;
    };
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
        ASSERT_EQ(parsed.has_value(), c.parsed.has_value()) << c.name;
        if (!parsed) continue;
        EXPECT_EQ(parsed->host, c.parsed->host) << c.name;
        EXPECT_EQ(parsed->number, c.parsed->number) << c.name;
    }
}

TEST(DisplayServers, AreThoseTheDriversWouldTalkTo) {
    struct Case {
        std::map<std::string, std::string> env;
        std::optional<std::string> x11, wayland;
    };
    const Case cases[] = {
        {{{"DISPLAY", ":0"}}, ":0", std::nullopt},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-1"}},
         std::nullopt,
         std::nullopt}, // no runtime folder
        {{{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/u"}}, std::nullopt, "/run/u/wayland-1"},
        {{{"WAYLAND_DISPLAY", "/w/socket"}, {"DISPLAY", ":1"}}, ":1", "/w/socket"},
        {{{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "/w"}, {"SDL_VIDEODRIVER", "X11"}}, ":1", std::nullopt},
        {{{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "/w"}, {"SDL_VIDEODRIVER", "wayland"}}, std::nullopt, "/w"},
        {{{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "/w"}, {"SDL_VIDEODRIVER", "offscreen"}},
         std::nullopt,
         std::nullopt},
    };
    for (const Case& c : cases) {
        const rt::DisplayServers servers = rt::namedDisplayServers([&](const char* name) {
            auto it = c.env.find(name);
            return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
        EXPECT_EQ(servers.x11, c.x11);
        EXPECT_EQ(servers.wayland, c.wayland);
    }
}

// A listening socket on a loopback X display port; connections to it complete whether it accepts or not.
struct LoopbackDisplay {
    int listener = -1;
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
    char folder[32] = "/tmp/display-cookie-XXXXXX";
    std::string file, data = "0123456789abcdef";
    std::optional<std::string> was;

    explicit Cookie(int number) {
        if (!::mkdtemp(folder)) return;
        file = std::string(folder) + "/authority";
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        const std::string display = std::to_string(number);
        char name[] = "MIT-MAGIC-COOKIE-1";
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
        if (const char* v = std::getenv("XAUTHORITY")) was = v;
        ::setenv("XAUTHORITY", file.c_str(), 1);
    }
    ~Cookie() {
        was ? ::setenv("XAUTHORITY", was->c_str(), 1) : ::unsetenv("XAUTHORITY");
        ::unlink(file.c_str());
        ::rmdir(folder);
    }
};

std::string readExactly(int fd, std::size_t size) {
    std::string bytes(size, '\0');
    std::size_t got = 0;
    for (ssize_t n; got < size && (n = ::read(fd, bytes.data() + got, size - got)) > 0;)
        got += static_cast<std::size_t>(n);
    return bytes.substr(0, got);
}

// The answering server reads the setup request and refuses it, as an X server does a wrong cookie.
TEST(DisplaySilent, NotForAServerThatAnswersClosesOrIsNotThere) {
    LoopbackDisplay answering, closing, gone;
    ASSERT_FALSE(answering.name.empty() || closing.name.empty() || gone.name.empty());
    const Cookie cookie(std::stoi(answering.name.substr(answering.name.find(':') + 1)));
    std::string header, carried;
    std::thread server([&] {
        const int one = ::accept(answering.listener, nullptr, nullptr);
        header = readExactly(one, 12);
        carried = readExactly(one, 20 + 16); // the cookie's name, padded to 20, and its 16 bytes
        const char refused[8] = {0, 0, 11, 0, 0, 0, 0, 0};
        [[maybe_unused]] const ssize_t sent = ::write(one, refused, sizeof refused);
        ::close(one);
        ::close(::accept(closing.listener, nullptr, nullptr));
    });
    ::close(gone.listener);
    gone.listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); // nothing listens there now
    EXPECT_FALSE(rt::displaySilent({answering.name, std::nullopt}, 30s));
    EXPECT_FALSE(rt::displaySilent({closing.name, std::nullopt}, 30s));
    EXPECT_FALSE(rt::displaySilent({gone.name, std::nullopt}, 30s));
    server.join();
    ASSERT_EQ(header.size(), 12u);
    const bool little = header[0] == 'l';
    EXPECT_TRUE(little || header[0] == 'B');
    EXPECT_EQ(header[little ? 2 : 3], 11); // protocol 11
    EXPECT_EQ(header[little ? 6 : 7], 18); // the cookie's name and data, as long as they are
    EXPECT_EQ(header[little ? 8 : 9], 16);
    EXPECT_EQ(carried, std::string("MIT-MAGIC-COOKIE-1\0\0", 20) + cookie.data);
}

TEST(DisplaySilent, ForAServerThatTakesTheConnectionAndSendsNothing) {
    LoopbackDisplay silent; // listens and never accepts
    ASSERT_FALSE(silent.name.empty());
    EXPECT_TRUE(rt::displaySilent({silent.name, std::nullopt}, 100ms));

    char folder[] = "/tmp/display-answer-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/wayland-0";
    const int wayland = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(wayland, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(wayland, 4), 0);
    EXPECT_TRUE(rt::displaySilent({std::nullopt, path}, 100ms));
    EXPECT_FALSE(rt::displaySilent({std::nullopt, path + "-none"}, 100ms));
    ::close(wayland);
    ::unlink(path.c_str());
    ::rmdir(folder);
}

} // namespace
