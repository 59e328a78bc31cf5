#pragma once
// How a run of text is set: the box it wraps in, font size and colour, alignment, and the caption pill.

#include "runtime/Geometry.hpp"

#include <cstdint>
#include <string_view>

namespace rt {

enum class TextAlign : std::uint8_t { Left, Center, Right };

struct TextStyle {
    double width = 0, height = 0; // the box; width 0 sets one line sized to the text (captions)
    double size = 16;             // pixels
    Color color{0, 0, 0, 255};
    TextAlign align = TextAlign::Left;
    bool bold = false;
    bool pill = false; // a light rounded backing, so the text reads over any background
    int bucket = 0;    // scale bucket the text is set at
    bool operator==(const TextStyle&) const = default;
};

inline TextAlign textAlign(std::string_view name) {
    return name == "center" ? TextAlign::Center : name == "right" ? TextAlign::Right : TextAlign::Left;
}

} // namespace rt
