#pragma once
// A number from outside (a script, a walkthrough, an option, an instance's name) read whole: the text is
// the number and nothing else ("5x" is not 5; no blanks, no "+", no hexadecimal), it fits its type, and a
// fractional number is finite ("nan", "inf" and "1e999" are none). Empty for any other text, so that the
// caller says what it wanted where it read the text.

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

namespace rt {

template <class Number> std::optional<Number> wholeNumber(std::string_view text) {
    static_assert(std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace rt
