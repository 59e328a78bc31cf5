#pragma once
// Text from outside (a library, a script, an option, a file name) shown in a one-line message: control
// bytes and characters (C0, DEL, U+0080 .. U+009F), bytes that are not UTF-8 and NUL become escapes (\n,
// \x00, \xc2\x9b, \xff), so a message stays one readable line, moves no terminal, and shows exactly what
// was given. Every such word is escaped once, where it joins the message or where the message is printed.

#include <string>
#include <string_view>

namespace rt {

std::string printable(std::string_view text);

// At most the first `most` characters of `text` in double quotes, "..." after them when there were more:
// what a message quotes from outside stays readable however long the text.
std::string quotedExcerpt(std::string_view text, std::size_t most = 200);

} // namespace rt
