// The picture module's entries, found by name when the program opens it (PictureModule.cpp).

#include "app/PaintedStage.hpp"
#include "render/Snapshot.hpp"

extern "C" __attribute__((visibility("default"))) app::StagePainting* cw_picture_make_painting() {
    return app::makePaintedStage();
}

extern "C" __attribute__((visibility("default"))) void
cw_picture_make_bitmap_painter(rt::BitmapData::Painter& out) {
    out = rt::rendererPainter();
}
