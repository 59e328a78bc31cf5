#include "platform/sdl/SdlNavigator.hpp"

#include <SDL.h>
#include <cstdio>
#include <string>

namespace rt {

namespace {

// The refused address may carry control characters; the terminal sees them escaped.
std::string printable(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c >= 0x20 && c != 0x7f) {
            out += static_cast<char>(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

} // namespace

bool SdlNavigator::open(const std::string& address) {
    if (!allowed(address)) {
        std::fprintf(stderr, "navigator: refused to open \"%s\": only web addresses open\n",
                     printable(address).c_str());
        return false;
    }
    return SDL_OpenURL(address.c_str()) == 0;
}

} // namespace rt
