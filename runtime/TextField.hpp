#pragma once
// A text field: plain text drawn in one font, size and colour within a box.

#include "runtime/InteractiveObject.hpp"

#include <string>

namespace rt {

class TextField : public InteractiveObject {
public:
    TextField() = default;
    explicit TextField(const TextFieldDef& def);

    std::string text;
    double boxWidth = 100, boxHeight = 24;
    double size = 16;
    Color textColor{0, 0, 0, 255};
    std::string align = "left";
    bool bold = false;
    bool selectable = false;

    Rect ownBounds() const override { return {0, 0, boxWidth, boxHeight}; }
    TextField* asTextField() override { return this; }
};

} // namespace rt
