#pragma once
// A text field: plain text drawn in one font, size and colour within a box.

#include "runtime/InteractiveObject.hpp"

#include <string>

namespace rt {

class TextField : public InteractiveObject {
public:
    TextField() = default;
    explicit TextField(const TextFieldDef& def);

    // What shows in the drawing marks a display change when it changes.
    Drawn<std::string> text;
    Drawn<double> boxWidth = 100, boxHeight = 24;
    Drawn<double> size = 16;
    Drawn<Color> textColor = Color{0, 0, 0, 255};
    Drawn<std::string> align = std::string("left");
    Drawn<bool> bold = false;
    bool selectable = false;

    Rect ownBounds() const override { return {0, 0, boxWidth, boxHeight}; }
    TextField* asTextField() override { return this; }
};

} // namespace rt
