#include "app/PictureModule.hpp"

#include "app/OwnModule.hpp"

#include <memory>

namespace app {

const PictureEntries* pictureModule() {
    static const PictureEntries* entries = []() -> const PictureEntries* {
        const std::vector<void*> found = openOwnModule(
            CW_PICTURE_MODULE, "picture", {"cw_picture_make_painting", "cw_picture_make_bitmap_painter"});
        if (found.empty()) return nullptr;
        static const PictureEntries picture{reinterpret_cast<StagePainting* (*)()>(found[0]),
                                            reinterpret_cast<void (*)(rt::BitmapData::Painter&)>(found[1])};
        return &picture;
    }();
    return entries;
}

void installBitmapPainter() {
    auto painter = std::make_shared<rt::BitmapData::Painter>();
    rt::BitmapData::setPainter([painter](const rt::DisplayObject& source, rt::BitmapData& bitmap) {
        if (!*painter) {
            const PictureEntries* module = pictureModule();
            if (!module) return; // the pixels stay as they are, as without a painter
            module->makeBitmapPainter(*painter);
        }
        (*painter)(source, bitmap);
    });
}

} // namespace app
