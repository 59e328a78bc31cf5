#pragma once
// What the picture module (cwpicture.so) paints behind StagePicture: the same calls, made on a renderer.
// An unpainted headless run never opens the module, so it loads none of the drawing libraries.

#include "runtime/Bitmap.hpp"
#include "runtime/Geometry.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace app {

class StagePainting {
public:
    virtual ~StagePainting() = default;
    virtual bool draw() = 0;
    virtual int lastRasters() const = 0;
    virtual int lastHalos() const = 0;
    virtual std::vector<rt::Rect> takeChangedAreas() = 0;
    virtual void checkAgainstFullRepaint(bool on) = 0;
    virtual void prepareLooks() = 0;
    virtual void prepareScreen() = 0;
    virtual const std::uint32_t* pixels() const = 0;
    virtual std::string savePng(const std::string& file) const = 0;
};

// The module's entries, found by name when the program opens it (PictureEntry.cpp).
struct PictureEntries {
    // A painting of the stage, drawn once as the stage is now.
    StagePainting* (*makePainting)() = nullptr;
    // What BitmapData::draw paints with: a renderer of its own.
    void (*makeBitmapPainter)(rt::BitmapData::Painter& out) = nullptr;
};

} // namespace app
