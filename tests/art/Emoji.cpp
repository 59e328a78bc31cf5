/*
 * Cuts UTF-8 picture text into glyphs as a reader sees them, and sorts glyphs and colours into the
 * kinds a child would tell apart. Splitting comes first: the tests for signs, moods, beings and
 * patches look at a glyph's first code point alone, so they expect one glyph and not a whole row.
 * Drawn pictures travel through the same text as bracketed names, which the splitter keeps whole.
 * Colours are compared by hue, with greys handled apart because they have none.
 */
#include "Emoji.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace cwtest {
namespace {

constexpr double kHueRoom = 40; // degrees of hue within which two colours are one to a child

// A colour's hue in degrees, or -1 for a grey, a white or a black.
double hueOf(rt::Color c) {
    const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
    const double hi = std::fmax(r, std::fmax(g, b)), lo = std::fmin(r, std::fmin(g, b));
    // A spread below 0.08, about 20 steps of 255, is too weak to give a hue. The dark patch (49,
    // 55, 61) spreads 12 steps and so counts as grey.
    if (hi - lo < 0.08) return -1.0;
    const double h = hi == r   ? (g - b) / (hi - lo)
                     : hi == g ? 2 + (b - r) / (hi - lo)
                               : 4 + (r - g) / (hi - lo);
    // Adding a full turn keeps reds that lean to blue out of the negatives, which mean grey: (221,
    // 46, 68) gives about -8 and becomes about 352.
    return std::fmod(h * 60 + 360, 360);
}

// Reads the code point at `at`, which must lie inside the text, and sets `n` to the byte length
// its lead byte announces. Callers step on by `n`.
char32_t firstCodePoint(const std::string& s, std::size_t at, std::size_t& n) {
    const unsigned char lead = s[at];
    n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask drops the length bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    char32_t cp = n == 1 ? lead : lead & (0x3F >> (n - 1));
    // Text cut off inside a code point is not read past its end, though `n` keeps the announced
    // length and so ends the callers' loops.
    for (std::size_t k = 1; k < n && at + k < s.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[at + k]) & 0x3F);
    return cp;
}

// Gives 0 for an empty glyph and the bracket for a drawn picture's name; neither falls in a range
// or table below.
char32_t lead(const std::string& glyph) {
    std::size_t n = 0;
    return glyph.empty() ? 0 : firstCodePoint(glyph, 0, n);
}

} // namespace

std::string plain(std::string s) {
    // These three bytes are U+FE0F, the selector that asks for the coloured form; without it, both
    // spellings of a heart are the same text.
    for (std::size_t at; (at = s.find("\xEF\xB8\x8F")) != std::string::npos;)
        s.erase(at, 3);
    return s;
}

std::string drawnPicture(const std::string& file) {
    const std::filesystem::path path(file);
    std::string name(1, '[');
    // Keeps the last folder and the file name: "art/toys/duck.png" becomes "[toys/duck.png]", with
    // forward slashes on every platform.
    name += (path.parent_path().filename() / path.filename()).generic_string();
    name += ']';
    return name;
}

std::vector<std::string> emojiOf(const std::string& s) {
    std::vector<std::string> out;
    bool join = false;
    for (std::size_t i = 0; i < s.size();) {
        // A bracket that is never closed falls through and is read as an ordinary character.
        if (s[i] == '[' && s.find(']', i) != std::string::npos) {
            const std::size_t end = s.find(']', i) + 1;
            out.push_back(s.substr(i, end - i));
            join = false;
            i = end;
            continue;
        }
        std::size_t n = 1;
        const char32_t cp = firstCodePoint(s, i, n);
        // These code points belong to the glyph before them: the joiner, the keycap, variation
        // selectors, skin tones and tag characters.
        const bool extends = cp == 0x200D || cp == 0x20E3 || (cp >= 0xFE00 && cp <= 0xFE0F) ||
                             (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F);
        // A new glyph starts unless this code point extends the last one or follows a joiner, so
        // woman, joiner, laptop stay one glyph. Text that opens with an extender still gets a
        // glyph to hold it.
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
           c == 0x1F51B || c == 0x1F4F4 || c == 0x1F4A8 || // on, off, a dash of wind
           c == 0x3030 ||                                  // a wavy line: smooth it, stroke it
           c == 0x1F501 || c == 0x1F504 || c == 0x2668 ||  // again, round, hot
           c == 0x1F50D || c == 0x1F440 ||                 // look closer, look
           c == 0x1F3B5 || c == 0x1F3B6;                   // music
}

bool isMood(const std::string& glyph) {
    const char32_t c = lead(glyph);
    return (c >= 0x1F600 && c <= 0x1F644) || (c >= 0x1F910 && c <= 0x1F92F) ||
           (c >= 0x1F970 && c <= 0x1F97A) || c == 0x1F4A4;
}

// A square and a disc of one colour give the same value. A glyph that is no patch gives alpha 0,
// which sameColour matches with nothing.
rt::Color patchColour(const std::string& glyph) {
    struct Patch {
        char32_t square, disc;
        rt::Color colour;
    };
    static const Patch patches[] = {
        {0x1F7E5, 0x1F534, {221, 46, 68, 255}},  {0x1F7E7, 0x1F7E0, {244, 144, 12, 255}},
        {0x1F7E8, 0x1F7E1, {253, 203, 88, 255}}, {0x1F7E9, 0x1F7E2, {120, 177, 89, 255}},
        {0x1F7E6, 0x1F535, {85, 172, 238, 255}}, {0x1F7EA, 0x1F7E3, {170, 142, 214, 255}},
        {0x1F7EB, 0x1F7E4, {193, 105, 79, 255}}, {0x2B1B, 0x26AB, {49, 55, 61, 255}},
        {0x2B1C, 0x26AA, {230, 231, 232, 255}},
    };
    const char32_t c = lead(glyph);
    for (const Patch& p : patches)
        if (c == p.square || c == p.disc) return p.colour;
    return {0, 0, 0, 0};
}

bool sameColour(rt::Color patch, rt::Color fill) {
    if (patch.a == 0 || fill.a == 0) return false;
    // Hue and lightness as a child tells colours apart: near in RGB after the shape's pastel is deepened
    // towards the patch's strength.
    const double a = hueOf(patch), b = hueOf(fill);
    // A grey never matches a hue. Two greys are compared by their red channel alone: 49 against
    // 130 differs by 81 and matches, 49 against 230 does not.
    if (a < 0 || b < 0) return a < 0 && b < 0 && std::abs(int(patch.r) - int(fill.r)) < 90;
    const double d = std::fabs(a - b);
    // Hue is a circle, so the shorter way round counts: 352 and 10 are 342 apart one way and 18
    // the other, and match.
    return std::fmin(d, 360 - d) < kHueRoom;
}

std::vector<std::string> colourWords(rt::Color c) {
    const double hi = std::fmax(c.r, std::fmax(c.g, c.b)) / 255.0,
                 lo = std::fmin(c.r, std::fmin(c.g, c.b)) / 255.0;
    const double light = (hi + lo) / 2, h = hueOf(c);
    if (h < 0) return {light > 0.85 ? "white" : light < 0.2 ? "black" : "grey"};
    // Ranges take their lower end and leave out their upper. Some overlap on purpose of the tests
    // below, so a border hue gets several words: 298 is both purple and pink. Between them they
    // leave no hue without a word.
    const auto in = [h](double from, double to) { return from <= h && h < to; };
    std::vector<std::string> words;
    if (in(345, 360) || in(0, 12)) words.push_back("red");
    if ((in(345, 360) || in(0, 12)) && light > 0.8) words.push_back("pink"); // a pale red
    if (in(5, 45) && hi < 0.8) words.push_back("brown");
    if (in(12, 40) && hi >= 0.8) words.push_back("orange");
    if (in(38, 70)) words.push_back("yellow");
    if (in(70, 170)) words.push_back("green");
    if (in(170, 255)) words.push_back("blue");
    if (in(255, 300)) words.push_back("purple");
    if (in(295, 345)) words.push_back("pink");
    return words;
}

// Moods count as beings, and so do animals. In charactersOn this keeps a clip that has no asker,
// so a range added here can turn furniture into a character.
bool isBeing(const std::string& glyph) {
    const char32_t c = lead(glyph);
    return (c >= 0x1F466 && c <= 0x1F478) || (c >= 0x1F481 && c <= 0x1F487) || c == 0x1F6B6 ||
           (c >= 0x1F645 && c <= 0x1F64B) || c == 0x1F64D || c == 0x1F64E || (c >= 0x1F930 && c <= 0x1F93E) ||
           (c >= 0x1F9CD && c <= 0x1F9DF) || c == 0x1F926 || c == 0x1F937 || isMood(glyph) ||
           (c >= 0x1F400 && c <= 0x1F43F) || (c >= 0x1F980 && c <= 0x1F9AE);
}

} // namespace cwtest
