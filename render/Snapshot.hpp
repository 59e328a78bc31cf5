#pragma once
// Pictures of the display list: PNG files of a frame, and the painter behind BitmapData::draw.

#include "runtime/Bitmap.hpp"

#include <cairo.h>

#include <string>

namespace rt {

// Writes an image surface as a PNG file; a failure is reported (naming the file) and returns false.
bool savePng(cairo_surface_t* surface, const std::string& path);
bool savePng(const BitmapData& bitmap, const std::string& path);

// A painter for BitmapData::draw(subtree): renders the subtree over the bitmap's pixels, in the
// subtree's own coordinates, with a renderer (and look cache) of its own.
BitmapData::Painter rendererPainter();
// Makes BitmapData::draw use a rendererPainter().
void installRendererPainter();

} // namespace rt
