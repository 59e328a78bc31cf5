#include "platform/sdl/SdlWindow.hpp"

#include "platform/sdl/DisplayLoss.hpp"
#include "runtime/Event.hpp"
#include "runtime/services/NativeApp.hpp"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace rt {

SdlWindow::SdlWindow() {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    videoInit_ = true;
    // A display server seen a moment ago may refuse this connection (a virtual one resetting after its
    // last client left): SDL then falls back to a driver that shows nothing, and a window there would
    // run unseen and deaf to the display's end.
    if (!driverShows()) {
        const char* driver = SDL_GetCurrentVideoDriver();
        error_ = std::string("no display to show it on (SDL fell back to its ") + (driver ? driver : "no") +
                 " video driver)";
        return;
    }
    // The host sizes its clipping by the screen.
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        NativeApp::shared().screenWidth = mode.w;
        NativeApp::shared().screenHeight = mode.h;
    }
    // The game paints every pixel itself: a GL texture would only add a full pass of the driver per
    // frame (a software rasteriser's, on a machine without a graphics card), where the window's pixel
    // surface is a copy of what changed.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow("CradleweeBabyGames", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH,
                               HEIGHT, SDL_WINDOW_RESIZABLE);
    open_ = window_ && SDL_GetWindowSurface(window_);
    if (!open_) {
        error_ = SDL_GetError();
        return;
    }
    endOnDisplayLoss();
}

bool SdlWindow::driverShows() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && std::strcmp(asked, driver) == 0) return true;
    for (const char* nowhere : {"offscreen", "dummy", "evdev"})
        if (std::strcmp(driver, nowhere) == 0) return false;
    return true;
}

SdlWindow::~SdlWindow() {
    if (keepingAwake_) SDL_EnableScreenSaver();
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Surface* SdlWindow::surface() const {
    return window_ ? SDL_GetWindowSurface(window_) : nullptr;
}

void SdlWindow::present(const std::uint32_t* argbPixels) {
    const Rect whole{0, 0, WIDTH, HEIGHT};
    present(argbPixels, std::span(&whole, 1));
}

void SdlWindow::present(const std::uint32_t* argbPixels, std::span<const Rect> changed) {
    SDL_Surface* target = surface(); // made anew by SDL after a resize
    if (!target || changed.empty()) return;
    // The stage is opaque: where the window has no alpha channel the same bytes are its pixels as they are.
    const std::uint32_t format = target->format->format;
    const bool sameBytes = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(argbPixels), WIDTH, HEIGHT, 32, WIDTH * 4,
        sameBytes ? format : std::uint32_t(SDL_PIXELFORMAT_ARGB8888));
    if (!frame) return;
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE); // a copy, not drawn over the last frame
    if (target->w == WIDTH && target->h == HEIGHT) {
        std::vector<SDL_Rect> rects;
        rects.reserve(changed.size());
        for (const Rect& c : changed) {
            SDL_Rect r{int(c.x), int(c.y), int(c.width), int(c.height)}, into = r;
            SDL_BlitSurface(frame, &r, target, &into);
            rects.push_back(r);
        }
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    } else {
        // Each axis by its own factor, smoothed where the formats let SDL do so.
        if (sameBytes)
            SDL_SoftStretchLinear(frame, nullptr, target, nullptr);
        else
            SDL_BlitScaled(frame, nullptr, target, nullptr);
        SDL_UpdateWindowSurface(window_);
    }
    SDL_FreeSurface(frame);
}

Point SdlWindow::toStage(double x, double y, int w, int h) {
    if (w <= 0 || h <= 0) return {x, y};
    return {x * WIDTH / w, y * HEIGHT / h};
}

Point SdlWindow::toStage(double x, double y) const {
    int w = WIDTH, h = HEIGHT;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return toStage(x, y, w, h);
}

void SdlWindow::syncKeepAwake() {
    bool want = NativeApp::shared().keepAwake;
    if (want == keepingAwake_) return;
    keepingAwake_ = want;
    if (want)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlWindow::setActive(bool active, const SdlInputCallbacks& cb) {
    // Losing focus and minimising both arrive; the game hears one deactivate.
    if (active == active_) return;
    active_ = active;
    auto& call = active ? cb.activate : cb.deactivate;
    if (call) call();
}

void SdlWindow::pollEvents(const SdlInputCallbacks& callbacks) {
    syncKeepAwake();
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle(e, callbacks);
}

void SdlWindow::handle(const SDL_Event& e, const SdlInputCallbacks& cb) {
    auto send = [](const std::function<void(double, double)>& f, Point p) {
        if (f) f(p.x, p.y);
    };
    switch (e.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches come as finger events; SDL's mouse copies of them would press twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        send(e.type == SDL_MOUSEBUTTONDOWN ? cb.pointerDown : cb.pointerUp, toStage(e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        send(cb.pointerMove, toStage(e.motion.x, e.motion.y));
        break;
    case SDL_FINGERDOWN:
        // One finger is the pointer; others are ignored until it lifts.
        if (fingerDown_) break;
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
        send(cb.pointerDown, {e.tfinger.x * WIDTH, e.tfinger.y * HEIGHT});
        break;
    case SDL_FINGERMOTION:
        if (fingerDown_ && e.tfinger.fingerId == finger_)
            send(cb.pointerMove, {e.tfinger.x * WIDTH, e.tfinger.y * HEIGHT});
        break;
    case SDL_FINGERUP:
        if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
        fingerDown_ = false;
        send(cb.pointerUp, {e.tfinger.x * WIDTH, e.tfinger.y * HEIGHT});
        break;
    case SDL_KEYDOWN: {
        if (e.key.repeat) break;
        SDL_Keycode k = e.key.keysym.sym;
        if ((k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK) && cb.key) cb.key(Keys::BACK);
        break;
    }
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            setActive(false, cb);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            setActive(true, cb);
            exposed_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_SHOWN:
            exposed_ = true;
            break;
        default:
            break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        setActive(false, cb);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        setActive(true, cb);
        break;
    default:
        break;
    }
}

} // namespace rt
