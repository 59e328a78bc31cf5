/*
 * Makes text of unknown origin fit for a message in one pass over its bytes. printable() copies
 * visible ASCII and well-formed UTF-8 and spells out the rest, while quotedExcerpt() only cuts and
 * quotes, leaving the bytes unescaped. Both rely on utf8Length() to tell a whole character from a
 * stray byte.
 */
#include "runtime/library/PrintableText.hpp"

#include <cstdio>

namespace rt {
namespace {

// Length of the well-formed UTF-8 sequence starting at `i` (2 to 4 bytes), or 0.
std::size_t utf8Length(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    std::size_t n = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    // The length test comes before the loop, so a sequence cut off by the end of the text gives 0
    // and no byte past it is read.
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    const unsigned char b1 = byte(i + 1);
    if ((b == 0xE0 && b1 < 0xA0) || (b == 0xED && b1 > 0x9F) || (b == 0xF0 && b1 < 0x90) ||
        (b == 0xF4 && b1 > 0x8F))
        return 0; // overlong forms, surrogates, beyond U+10FFFF
    return n;
}

} // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            // Doubled, so that a backslash followed by n in the input stays distinct from an
            // escaped newline.
            if (c == '\\') out += '\\';
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // U+0080 .. U+009F are controls too (a terminal may take U+009B for the start of a command).
        const bool c1 = c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (std::size_t n = c >= 0x80 && !c1 ? utf8Length(text, i) : 0) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default: {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
        }
        // One byte is consumed per escape: for 0xC2 0x9B the first round gives \xc2, and 0x9B,
        // which starts no sequence, then gives \x9b.
        ++i;
    }
    return out;
}

std::string quotedExcerpt(std::string_view text, std::size_t most) {
    std::size_t end = 0;
    for (std::size_t shown = 0; end < text.size() && shown < most; ++shown) {
        // A malformed byte counts as one character, so `end` advances each round and never stops
        // inside a well-formed one.
        const std::size_t n = static_cast<unsigned char>(text[end]) >= 0x80 ? utf8Length(text, end) : 0;
        end += n ? n : 1;
    }
    std::string out(1, '"');
    out.append(text.substr(0, end)).push_back('"');
    if (end < text.size()) out.append("...");
    return out;
}

} // namespace rt
