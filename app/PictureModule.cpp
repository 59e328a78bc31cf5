/*
 * Opens the picture module on first need and gives the program typed access to its two entries.
 * The bitmap painter installed here opens it through the same function, so stage and bitmaps share
 * one opening.
 */
#include "app/PictureModule.hpp"

#include "app/OwnModule.hpp"

#include "runtime/Diagnostics.hpp"

#include <memory>
#include <string>
#include <utility>

namespace app {

const PictureEntries* pictureModule() {
    // The static runs the lambda once. A null result is kept as well, so a module that failed to
    // open is not tried again.
    static const PictureEntries* entries = []() -> const PictureEntries* {
        const std::vector<void*> found = openOwnModule(
            CW_PICTURE_MODULE, "picture", {"cw_picture_make_painting", "cw_picture_make_bitmap_painter"});
        if (found.empty()) return nullptr;
        // dlsym gives untyped addresses: the order of the names above and these casts must match
        // the signatures of the entries.
        static const PictureEntries picture{reinterpret_cast<StagePainting* (*)()>(found[0]),
                                            reinterpret_cast<void (*)(rt::BitmapData::Painter&)>(found[1])};
        return &picture;
    }();
    return entries;
}

void installBitmapPainter() {
    // Empty until the first drawing fills it. Being shared, it serves every copy of the lambda, so
    // the painter is made once.
    auto painter = std::make_shared<rt::BitmapData::Painter>();
    rt::BitmapData::setPainter([painter](const rt::DisplayObject& source, rt::BitmapData& bitmap) {
        if (!*painter) {
            const PictureEntries* module = pictureModule();
            if (!module) {
                // The pixels stay as they are; the run is told once, so that it does not end as clean.
                static bool told = false;
                if (!std::exchange(told, true))
                    rt::reportProblem(std::string("a bitmap was not drawn: the picture module ") +
                                      CW_PICTURE_MODULE + " did not open");
                return;
            }
            module->makeBitmapPainter(*painter);
        }
        (*painter)(source, bitmap);
    });
}

} // namespace app
