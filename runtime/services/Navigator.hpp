#pragma once
// Opens an address in the system browser or app store. Only http and https are opened; anything else
// is refused. Refusals are reported to the caller, never thrown across the game.

#include <string>

namespace rt {

class Navigator {
public:
    virtual ~Navigator() = default;
    // True when the address was handed to the platform; false when refused.
    virtual bool open(const std::string& address) = 0;
    static bool allowed(const std::string& address); // http:// or https:// with a host, no control characters
};

} // namespace rt
