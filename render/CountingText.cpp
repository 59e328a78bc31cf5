/*
 * Reads both texts as plain numbers or as minutes and seconds, extends the step between them once,
 * and prints the result in the form of the later text.
 */
#include "render/CountingText.hpp"

#include <charconv>
#include <cstdio>

namespace rt {

namespace {

struct Count {
    long long value = 0;
    bool clock = false;    // minutes and seconds
    std::size_t width = 0; // digits of the number or the minutes when they are padded with zeros
};

bool digits(std::string_view s) {
    // Twelve digits at most keep the values, their product with 60 and the extended step well
    // within a long long.
    if (s.empty() || s.size() > 12) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

std::size_t padding(std::string_view s) {
    // "04" gives 2, while "0" and "10" give 0, which prints without padding.
    return s.size() > 1 && s.front() == '0' ? s.size() : 0;
}

long long number(std::string_view s) {
    long long v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

std::optional<Count> read(std::string_view s) {
    if (digits(s)) return Count{number(s), false, padding(s)};
    const std::size_t colon = s.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view minutes = s.substr(0, colon), seconds = s.substr(colon + 1);
    if (!digits(minutes) || seconds.size() != 2 || !digits(seconds) || number(seconds) > 59)
        return std::nullopt;
    return Count{number(minutes) * 60 + number(seconds), true, padding(minutes)};
}

} // namespace

std::optional<std::string> nextCount(std::string_view before, std::string_view now) {
    const std::optional<Count> a = read(before), b = read(now);
    if (!a || !b || a->clock != b->clock || a->value == b->value) return std::nullopt;
    // From "04:45" to "04:44" is 285 to 284, so the next is 283, printed as "04:43".
    const long long next = b->value + (b->value - a->value);
    // A countdown that has just gone from 1 to 0 has no next text.
    if (next < 0) return std::nullopt;
    char text[40];
    const int width = int(b->width);
    if (b->clock)
        std::snprintf(text, sizeof text, "%0*lld:%02lld", width, next / 60, next % 60);
    else
        std::snprintf(text, sizeof text, "%0*lld", width, next);
    return std::string(text);
}

} // namespace rt
