/*
 * Shows or hides the system pointer, keeping shown_ in step.
 */
#include "platform/sdl/SdlCursor.hpp"

#include <SDL.h>

namespace rt {

void SdlCursor::show() {
    shown_ = true;
    SDL_ShowCursor(SDL_ENABLE);
}

void SdlCursor::hide() {
    shown_ = false;
    SDL_ShowCursor(SDL_DISABLE);
}

} // namespace rt
