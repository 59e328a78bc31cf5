#include "render/Snapshot.hpp"

#include "render/Renderer.hpp"
#include "render/Surface.hpp"
#include "runtime/Diagnostics.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <random>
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

// Makes a new file beside `path` to write it aside, named `path`.XXXXXX.part with six characters drawn
// at random (as mkstemp does, but with the permissions a file made by name gets): open, or -1 with errno.
int makeAsideFile(const std::string& path, std::string& aside) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        aside = path + ".";
        for (int i = 0; i < 6; ++i)
            aside += kLetters[random() % (sizeof kLetters - 1)];
        aside += ".part";
        const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

cairo_status_t writeAll(void* fd, const unsigned char* data, unsigned int length) {
    while (length > 0) {
        const ssize_t n = ::write(*static_cast<int*>(fd), data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return CAIRO_STATUS_WRITE_ERROR;
        data += n;
        length -= static_cast<unsigned int>(n);
    }
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

bool savePng(cairo_surface_t* surface, const std::string& path) {
    if (!surface) {
        reportProblem("cannot write \"" + path + "\": no picture");
        return false;
    }
    cairo_surface_flush(surface);
    // Written aside and renamed into place: a failed write or a kill leaves a picture saved before under
    // this name as it was, never cut short. The aside file is made new, under a name no one foresees
    // and never through a link or into a FIFO placed there, so that nothing outside the folder changes.
    std::string aside;
    int fd = makeAsideFile(path, aside);
    if (fd < 0) {
        const std::string why = std::strerror(errno);
        reportProblem("cannot write \"" + path + "\": cannot make a file beside it: " + why);
        return false;
    }
    cairo_status_t status = cairo_surface_write_to_png_stream(surface, writeAll, &fd);
    if (::close(fd) != 0 && status == CAIRO_STATUS_SUCCESS) status = CAIRO_STATUS_WRITE_ERROR;
    if (status == CAIRO_STATUS_SUCCESS && ::rename(aside.c_str(), path.c_str()) == 0) return true;
    ::unlink(aside.c_str());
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
