#pragma once
// The text of links/links.json as the build compiled it in.

#include <string_view>

namespace cw {

std::string_view builtInLinksText();
inline constexpr std::string_view BUILT_IN_LINKS_FILE = "links/links.json";

} // namespace cw
