#include "render/Snapshot.hpp"

#include "render/Renderer.hpp"
#include "render/Surface.hpp"
#include "runtime/Diagnostics.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace rt {

namespace {

// The pixels of a BitmapData as a cairo surface (no copy; the bitmap must outlive it).
Surface wrap(BitmapData& bitmap) {
    return Surface::adopt(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels().data()), CAIRO_FORMAT_ARGB32, bitmap.width(),
        bitmap.height(), bitmap.width() * 4));
}

bool holdsPixels(const BitmapData& bitmap) {
    return bitmap.width() > 0 && bitmap.height() > 0 &&
           bitmap.pixels().size() >= std::size_t(bitmap.width()) * bitmap.height();
}

} // namespace

bool savePng(cairo_surface_t* surface, const std::string& path) {
    if (!surface) {
        reportProblem("cannot write \"" + path + "\": no picture");
        return false;
    }
    cairo_surface_flush(surface);
    // Written aside and renamed into place: a failed write or a kill leaves a picture saved before under
    // this name as it was, never cut short.
    const std::string aside = path + "." + std::to_string(::getpid()) + ".part";
    cairo_status_t status = cairo_surface_write_to_png(surface, aside.c_str());
    std::error_code ec;
    if (status == CAIRO_STATUS_SUCCESS) {
        std::filesystem::rename(aside, path, ec);
        if (!ec) return true;
    }
    std::filesystem::remove(aside, ec);
    reportProblem("cannot write \"" + path + "\": " +
                  (status == CAIRO_STATUS_SUCCESS ? std::string("cannot rename it into place")
                                                  : cairo_status_to_string(status)));
    return false;
}

bool savePng(const BitmapData& bitmap, const std::string& path) {
    if (!holdsPixels(bitmap)) {
        reportProblem("cannot write \"" + path + "\": empty bitmap");
        return false;
    }
    // Writing only reads the pixels.
    return savePng(wrap(const_cast<BitmapData&>(bitmap)).get(), path);
}

BitmapData::Painter rendererPainter() {
    // Its own renderer, so drawing a snapshot never disturbs the frame the front end is showing.
    auto renderer = std::make_shared<Renderer>(1, 1);
    return [renderer](const DisplayObject& source, BitmapData& bitmap) {
        if (!holdsPixels(bitmap)) return;
        Surface target = wrap(bitmap);
        cairo_t* cr = cairo_create(target.get());
        renderer->drawInto(cr, source);
        cairo_destroy(cr);
        cairo_surface_flush(target.get());
    };
}

void installRendererPainter() {
    BitmapData::setPainter(rendererPainter());
}

} // namespace rt
