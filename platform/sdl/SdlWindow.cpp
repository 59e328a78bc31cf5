#include "platform/sdl/SdlWindow.hpp"

#include "runtime/Event.hpp"
#include "runtime/services/NativeApp.hpp"

#include <SDL.h>

namespace rt {

SdlWindow::SdlWindow() {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    videoInit_ = true;
    // The host sizes its clipping by the screen.
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        NativeApp::shared().screenWidth = mode.w;
        NativeApp::shared().screenHeight = mode.h;
    }
    window_ = SDL_CreateWindow("CradleweeBabyGames", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH,
                               HEIGHT, SDL_WINDOW_RESIZABLE);
    if (window_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, WIDTH,
                                     HEIGHT);
    }
    if (!texture_) error_ = SDL_GetError();
}

SdlWindow::~SdlWindow() {
    if (keepingAwake_) SDL_EnableScreenSaver();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::present(const std::uint32_t* argbPixels) {
    if (!texture_) return;
    SDL_UpdateTexture(texture_, nullptr, argbPixels, WIDTH * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr); // the whole output: each axis by its own factor
    SDL_RenderPresent(renderer_);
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
