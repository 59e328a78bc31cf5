/*
 * Presents frames through SdlWindow and reads the window surface back to see what arrived. A frame
 * is a row-major array of W by H ARGB pixels, sent whole or with a list of changed rectangles,
 * which a stretched window overrides by sending everything. The last test leaves the dummy driver
 * aside and checks that a window refuses to open on a driver nobody can see.
 */
#include "platform/sdl/SdlWindow.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using rt::SdlWindow;
constexpr int W = SdlWindow::WIDTH, H = SdlWindow::HEIGHT;

// SDL's dummy video driver keeps the window's pixels in memory, so what a present sent can be read back.
class SdlWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    // Converts a copy so the result doesn't depend on the surface's own format. The pitch is in
    // bytes, hence the division by 4, and alpha is forced to full because a window surface may not
    // carry it.
    static std::uint32_t shown(const SdlWindow& window, int x, int y) {
        SDL_Surface* one = SDL_ConvertSurfaceFormat(window.surface(), SDL_PIXELFORMAT_ARGB8888, 0);
        const std::uint32_t p = static_cast<const std::uint32_t*>(one->pixels)[y * one->pitch / 4 + x];
        SDL_FreeSurface(one);
        return p | 0xff000000u;
    }
    static std::vector<std::uint32_t> filled(std::uint32_t colour) {
        return std::vector<std::uint32_t>(std::size_t(W) * H, colour);
    }
    // Right and bottom edges are excluded: {10, 20, 30, 40} paints x 10 to 39 and y 20 to 59.
    static void paint(std::vector<std::uint32_t>& frame, const rt::Rect& r, std::uint32_t colour) {
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x)
                frame[std::size_t(y) * W + x] = colour;
    }
};

TEST_F(SdlWindowTest, APartialPresentSendsEveryChangedAreaOverTheLastFrame) {
    SdlWindow window;
    ASSERT_TRUE(window.isOpen()) << window.error();
    std::vector<std::uint32_t> frame = filled(0xff123456u);
    window.present(frame.data());
    // Two areas far apart, the second touching the frame's right edge, so sending only one of them
    // would show.
    const std::vector<rt::Rect> changed{{10, 20, 30, 40}, {700, 400, 100, 80}};
    for (const rt::Rect& r : changed)
        paint(frame, r, 0xffa0b0c0u);
    window.present(frame.data(), changed);

    struct Probe {
        int x, y;
        std::uint32_t colour;
    };
    // The first three lie on corners inside the changed areas, the others just outside them or far
    // off, where the first frame must remain.
    for (const Probe& p :
         {Probe{10, 20, 0xffa0b0c0u}, Probe{39, 59, 0xffa0b0c0u}, Probe{799, 479, 0xffa0b0c0u},
          Probe{40, 20, 0xff123456u}, Probe{0, 0, 0xff123456u}, Probe{699, 479, 0xff123456u}}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(shown(window, p.x, p.y), p.colour);
    }
}

TEST_F(SdlWindowTest, AStretchedWindowIsSentWholeAtItsOwnSize) {
    SdlWindow window;
    ASSERT_TRUE(window.isOpen()) << window.error();
    std::vector<std::uint32_t> frame = filled(0xff123456u);
    window.present(frame.data());
    SDL_SetWindowSize(window.window(), 2 * W, 2 * H);
    paint(frame, {0, 0, W / 2, H}, 0xffa0b0c0u);
    const rt::Rect small{0, 0, 1, 1};
    window.present(frame.data(), std::span(&small, 1)); // more changed than this: a stretch sends it all

    // Stops here if the surface kept its old size, since the probes below would read beyond it.
    ASSERT_EQ(window.surface()->w, 2 * W);
    EXPECT_EQ(shown(window, 10, 10), 0xffa0b0c0u);
    // Frame column 395 lands here, still inside the painted half, which now ends at column W.
    EXPECT_EQ(shown(window, W - 10, 2 * H - 10), 0xffa0b0c0u);
    EXPECT_EQ(shown(window, W + 10, 10), 0xff123456u);
    EXPECT_EQ(shown(window, 2 * W - 1, 2 * H - 1), 0xff123456u);
}

// A display server that refuses the window's connection (here: none at the address named) makes SDL fall
// back to a driver that shows nothing; the window then does not open, as it would run unseen.
TEST(SdlWindowDriver, AWindowOpensOnlyWhereAPersonSeesIt) {
    struct Saved {
        const char* name;
        // Empty optional means the variable was unset, which differs from set but empty when
        // restoring. The text is copied because getenv's pointer may not survive later changes to
        // the environment.
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(name);
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
        unsetenv(name);
    }
    setenv("DISPLAY", ":9999", 1);
    {
        SdlWindow window;
        const char* driver = SDL_GetCurrentVideoDriver();
        // The driver is null when no video driver started, and a string can't be built from null.
        const std::string chosen = driver ? driver : "none";
        // Which driver SDL settles on depends on the machine, so both outcomes are accepted: an
        // open window needs a visible driver, a closed one must name the driver in its error.
        if (window.isOpen()) {
            EXPECT_TRUE(chosen != "offscreen" && chosen != "dummy" && chosen != "evdev") << chosen;
        } else if (driver) {
            EXPECT_NE(window.error().find(chosen), std::string::npos) << window.error();
        }
    }
    // Puts the environment back for tests that run later in the same process.
    for (const Saved& s : saved)
        if (s.value)
            setenv(s.name, s.value->c_str(), 1);
        else
            unsetenv(s.name);
}

} // namespace
