#pragma once
// Installs the SDL services and hands them back; analytics stays whatever is installed.

#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlCursor.hpp"
#include "platform/sdl/SdlDialog.hpp"
#include "platform/sdl/SdlNavigator.hpp"

#include <memory>

namespace rt {

struct SdlServices {
    std::shared_ptr<SdlAudio> audio;
    std::shared_ptr<SdlNavigator> navigator;
    std::shared_ptr<SdlDialog> dialog;
    std::shared_ptr<SdlCursor> cursor;
};

SdlServices installSdlServices();

// Whether a video display can be opened (false without an X server or DISPLAY).
bool sdlDisplayAvailable();

} // namespace rt
