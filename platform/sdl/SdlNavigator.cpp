#include "platform/sdl/SdlNavigator.hpp"

#include "runtime/library/PrintableText.hpp"

#include <SDL.h>
#include <cstdio>
#include <string>

namespace rt {

bool SdlNavigator::open(const std::string& address) {
    if (!allowed(address)) { // the refused address may carry control bytes: the terminal sees them escaped
        std::fprintf(stderr, "navigator: refused to open \"%s\": only web addresses open\n",
                     printable(address).c_str());
        return false;
    }
    return SDL_OpenURL(address.c_str()) == 0;
}

} // namespace rt
