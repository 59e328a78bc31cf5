#pragma once
// Pixels: BitmapData holds them, Bitmap shows them on the display list.

#include "runtime/DisplayObject.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rt {

class BitmapData {
public:
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fill = 0);
    int width() const { return width_; }
    int height() const { return height_; }
    // Premultiplied ARGB32, row-major, stride = width. Asking for them to write marks a display change.
    std::vector<std::uint32_t>& pixels() {
        markDisplayChanged();
        return pixels_;
    }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

    // Draws a display subtree into the pixels, in the subtree's own coordinates.
    void draw(const DisplayObject& source);

    // The renderer installs the painter that draw() uses; without one, draw() leaves the pixels as they are.
    using Painter = std::function<void(const DisplayObject&, BitmapData&)>;
    static void setPainter(Painter painter);

private:
    int width_, height_;
    std::vector<std::uint32_t> pixels_;
};

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data) : bitmapData(std::move(data)) {}
    std::shared_ptr<BitmapData> bitmapData;
    Rect ownBounds() const override;
};

} // namespace rt
