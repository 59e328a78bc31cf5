#pragma once
// The game window: the 800 by 480 stage stretched to whatever size the window has (the aspect ratio is
// not kept), and the event pump that turns window input into stage input and life-cycle calls. Frames
// are drawn in software, so they go to the display through the window's own pixel surface (shared
// memory on X11), and a frame that changed in a few places sends only those.

#include "runtime/Geometry.hpp"

#include <cstdint>
#include <functional>
#include <string>

#include <span>
#include <utility>

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace rt {

// What the pump hands on; the front end wires these to the stage and the native application.
struct SdlInputCallbacks {
    std::function<void(double x, double y)> pointerDown, pointerUp, pointerMove; // stage units
    std::function<void(int keyCode)> key;                                        // rt::Keys
    std::function<void()> activate, deactivate;
};

class SdlWindow {
public:
    static constexpr int WIDTH = 800, HEIGHT = 480;

    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Whether SDL's video driver shows windows to a person. Without a display server SDL settles on one
    // that draws nowhere; that counts only when asked for by name (SDL_VIDEODRIVER), as tests may do.
    static bool driverShows();

    // False when the window could not be made; error() says why.
    bool isOpen() const { return open_; }
    const std::string& error() const { return error_; }
    SDL_Window* window() const { return window_; }

    // Shows one frame: WIDTH x HEIGHT pixels, 0xAARRGGBB, rows top to bottom.
    void present(const std::uint32_t* argbPixels);
    // Shows a frame that differs from the one presented before only inside `changed` (whole pixels of
    // the picture). A stretched window is sent whole.
    void present(const std::uint32_t* argbPixels, std::span<const Rect> changed);
    // What the window's surface holds now, WIDTH x HEIGHT when the window has the stage's size (tests).
    SDL_Surface* surface() const;

    // Window coordinates to stage units for a window of w by h.
    static Point toStage(double x, double y, int w, int h);
    Point toStage(double x, double y) const;

    // Handles every waiting event. Also keeps the screen awake while the native application asks for it.
    void pollEvents(const SdlInputCallbacks& callbacks);
    // Handles one event (the pump's step; tests feed synthetic events).
    void handle(const SDL_Event& event, const SdlInputCallbacks& callbacks);
    bool quitRequested() const { return quit_; }
    // The window was shown, exposed or resized since the last call: its picture must be presented again
    // even when the frame did not change.
    bool takeExposed() { return std::exchange(exposed_, false); }

private:
    void setActive(bool active, const SdlInputCallbacks& callbacks);
    void syncKeepAwake();

    SDL_Window* window_ = nullptr;
    bool open_ = false;
    std::string error_;
    bool videoInit_ = false;
    bool quit_ = false;
    bool exposed_ = true;
    bool active_ = true;
    bool keepingAwake_ = false;
    bool fingerDown_ = false;
    std::int64_t finger_ = 0;
};

} // namespace rt
