#include "Emoji.hpp"

#include <filesystem>

namespace cwtest {
namespace {

char32_t firstCodePoint(const std::string& s, std::size_t at, std::size_t& n) {
    const unsigned char lead = s[at];
    n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? lead : lead & (0x3F >> (n - 1));
    for (std::size_t k = 1; k < n && at + k < s.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[at + k]) & 0x3F);
    return cp;
}

char32_t lead(const std::string& glyph) {
    std::size_t n = 0;
    return glyph.empty() ? 0 : firstCodePoint(glyph, 0, n);
}

} // namespace

std::string plain(std::string s) {
    for (std::size_t at; (at = s.find("\xEF\xB8\x8F")) != std::string::npos;)
        s.erase(at, 3);
    return s;
}

std::string drawnPicture(const std::string& file) {
    const std::filesystem::path path(file);
    std::string name(1, '[');
    name += (path.parent_path().filename() / path.filename()).generic_string();
    name += ']';
    return name;
}

std::vector<std::string> emojiOf(const std::string& s) {
    std::vector<std::string> out;
    bool join = false;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '[' && s.find(']', i) != std::string::npos) {
            const std::size_t end = s.find(']', i) + 1;
            out.push_back(s.substr(i, end - i));
            join = false;
            i = end;
            continue;
        }
        std::size_t n = 1;
        const char32_t cp = firstCodePoint(s, i, n);
        const bool extends = cp == 0x200D || cp == 0x20E3 || (cp >= 0xFE00 && cp <= 0xFE0F) ||
                             (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F);
        if (out.empty() || (!extends && !join)) out.emplace_back();
        out.back() += s.substr(i, n);
        join = cp == 0x200D;
        i += n;
    }
    return out;
}

std::string toneless(const std::string& glyph) {
    std::string out;
    for (std::size_t i = 0; i < glyph.size();) {
        std::size_t n = 1;
        const char32_t cp = firstCodePoint(glyph, i, n);
        if (!(cp >= 0x1F3FB && cp <= 0x1F3FF) && cp != 0xFE0F) out += glyph.substr(i, n);
        i += n;
    }
    return out;
}

bool isSign(const std::string& glyph) {
    const char32_t c = lead(glyph);
    return (c >= 0x2190 && c <= 0x21FF) ||                 // arrows
           (c >= 0x2B05 && c <= 0x2B07) || c == 0x27A1 ||  // more arrows
           c == 0x2728 || c == 0x2753 || c == 0x2754 ||    // sparkles, question marks
           c == 0x261D || c == 0x270A || c == 0x270B ||    // hands
           (c >= 0x1F446 && c <= 0x1F450) ||               // pointing, waving, clapping, open hands
           c == 0x1F64C || c == 0x1F64F || c == 0x1F590 || // raised, folded, spread hands
           c == 0x1F91A || c == 0x1F90F || c == 0x1F932 || // back of hand, pinch, palms up
           c == 0x1F4AD || c == 0x1F4AC ||                 // thought and speech
           c == 0x25B6 || (c >= 0x23E9 && c <= 0x23FA) ||  // play, stop, pause
           c == 0x1F51B || c == 0x1F4F4 || c == 0x1F4A8;   // on, off, a dash of wind
}

bool isMood(const std::string& glyph) {
    const char32_t c = lead(glyph);
    return (c >= 0x1F600 && c <= 0x1F644) || (c >= 0x1F910 && c <= 0x1F92F) ||
           (c >= 0x1F970 && c <= 0x1F97A) || c == 0x1F4A4;
}

} // namespace cwtest
