#include "runtime/services/Navigator.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace rt {
namespace {

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(),
                      [](char p, char c) { return std::tolower(static_cast<unsigned char>(c)) == p; });
}

} // namespace

// Addresses come from link tables and could come from outside input one day: anything but a plain web
// address (file:, intent:, javascript:, a custom app scheme) must never reach the platform's opener.
bool Navigator::allowed(const std::string& address) {
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7f || c == '\\') return false;

    std::string_view rest(address);
    if (startsWithNoCase(rest, "http://"))
        rest.remove_prefix(7);
    else if (startsWithNoCase(rest, "https://"))
        rest.remove_prefix(8);
    else
        return false;

    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);

    std::string_view host = authority;
    if (!host.empty() && host.front() == '[') {
        auto close = host.find(']');
        if (close == std::string_view::npos) return false;
        authority = host.substr(close + 1);
        host = host.substr(0, close + 1);
        if (!authority.empty() && authority.front() != ':') return false;
    } else if (auto colon = host.find(':'); colon != std::string_view::npos) {
        authority = host.substr(colon);
        host = host.substr(0, colon);
    } else {
        authority = {};
    }
    if (host.empty() || host == "[]") return false;
    // What follows the host may only be a numeric port.
    if (!authority.empty()) {
        std::string_view port = authority.substr(1);
        if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    }
    return true;
}

} // namespace rt
