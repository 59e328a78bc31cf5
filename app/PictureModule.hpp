#pragma once
// The drawing of the stage lives in a module of its own (cwpicture.so, with the renderer, cairo and
// Pango), opened the first time something is drawn: a headless run that paints nothing then loads none
// of the drawing libraries.

#include "app/StagePainting.hpp"

namespace app {

// The module's entries, opened once and kept; null, after saying why, when the module does not open.
const PictureEntries* pictureModule();

// Makes BitmapData::draw paint with the module's renderer, opening the module on the first drawing.
void installBitmapPainter();

} // namespace app
