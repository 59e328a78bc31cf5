#pragma once
// Installs the SDL services and hands them back; analytics stays whatever is installed.

#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlCursor.hpp"
#include "platform/sdl/SdlDialog.hpp"
#include "platform/sdl/SdlNavigator.hpp"

#include <chrono>
#include <memory>

namespace rt {

struct SdlServices {
    std::shared_ptr<SdlAudio> audio;
    std::shared_ptr<SdlNavigator> navigator;
    std::shared_ptr<SdlDialog> dialog;
    std::shared_ptr<SdlCursor> cursor;
};

SdlServices installSdlServices();

// How long a display server may take to send its first answer before the run goes on without it.
inline constexpr std::chrono::milliseconds DISPLAY_BOUND{2000};

// Whether a video display can be opened (false without an X server or DISPLAY; false, after saying so,
// when the display server SDL would open has sent no answer to a connection's first request within
// DISPLAY_BOUND, or an answer no X server sends). When it can, the check's connection to the server stays
// open until endDisplayCheck(), which the window calls once its own connection is open.
bool sdlDisplayAvailable();
void endDisplayCheck();

} // namespace rt
