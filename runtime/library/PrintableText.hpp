#pragma once
// Text from outside (a library, a script, an option) shown in a one-line message: control bytes, bytes
// that are not UTF-8 and NUL become escapes (\n, \x00, \xff), so a message stays one readable line and
// shows exactly what was given.

#include <string>
#include <string_view>

namespace rt {

std::string printable(std::string_view text);

// At most the first `most` characters of `text` in double quotes, "..." after them when there were more:
// what a message quotes from outside stays readable however long the text.
std::string quotedExcerpt(std::string_view text, std::size_t most = 200);

} // namespace rt
