// The window module's two entries, found by name when the program opens it (WindowModule.cpp).

#include "app/FrontEnds.hpp"
#include "platform/sdl/SdlServices.hpp"

extern "C" __attribute__((visibility("default"))) bool cw_window_display_available() {
    return rt::sdlDisplayAvailable();
}

extern "C" __attribute__((visibility("default"))) int cw_window_run(const app::Options& options) {
    return app::runWindow(options);
}
