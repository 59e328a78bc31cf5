#pragma once
// The form that a filled cell of each portal column must have, for the start-up check of the link file.

#include <string>
#include <string_view>

namespace cw {

inline constexpr std::string_view PORTAL_CODES[] = {"KRG", "NVG", "GP", "APPS", "AZS"};
inline constexpr std::string_view STORE_CODES[] = {"GP", "APPS", "AZS"};

bool isPortalCode(std::string_view code);

// The scheme every address of the column uses: "http://" or "https://".
std::string_view columnScheme(std::string_view code);

// Empty when `address` has the column's form on `host` (scheme and host, no trailing "/"); otherwise
// what is wrong, as the end of a sentence about the address.
std::string checkCell(std::string_view code, std::string_view host, const std::string& address);

} // namespace cw
