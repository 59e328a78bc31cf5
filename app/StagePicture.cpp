#include "app/StagePicture.hpp"

#include "render/Renderer.hpp"
#include "render/Snapshot.hpp"
#include "runtime/ClassSpace.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/Stage.hpp"

#include <algorithm>

#include <cstring>
#include <filesystem>
#include <vector>

namespace app {

struct StagePicture::Impl {
    rt::Renderer renderer;
    std::vector<std::uint32_t> packed;  // used only when cairo pads the rows
    std::unique_ptr<rt::Renderer> full; // with checkAgainstFullRepaint: paints every frame whole
    std::uint64_t drawings = 0;
    cairo_region_t* changed = cairo_region_create(); // since takeChangedAreas
    bool tracking = false;                           // only once someone takes them
    bool preparing = false;                          // prepareLooks is on
    bool sawFirstLibrary = false;                    // one has been registered since
    ~Impl() { cairo_region_destroy(changed); }
};

StagePicture::StagePicture() : impl_(std::make_unique<Impl>()) {
    // Until the first frame is drawn the picture is the stage's empty background.
    impl_->renderer.render(rt::Stage::current());
}

StagePicture::~StagePicture() {
    rt::ClassSpace::shared().setLibraryListener(nullptr);
}

void StagePicture::prepareLooks() {
    rt::ClassSpace::shared().setLibraryListener([this](const rt::LibraryPtr& library) {
        // The first is the host's: its splash and menu, which every visit to an episode returns to.
        if (!impl_->sawFirstLibrary) impl_->renderer.keepLooksLongest(library);
        impl_->sawFirstLibrary = true;
        impl_->renderer.prepareLooks(library);
    });
    impl_->preparing = true;
}

void StagePicture::prepareScreen() {
    if (impl_->preparing) impl_->renderer.prepare(rt::Stage::current());
}

bool StagePicture::draw() {
    ++impl_->drawings;
    const bool changed = impl_->renderer.render(rt::Stage::current());
    if (changed && impl_->tracking) cairo_region_union(impl_->changed, impl_->renderer.lastDamage().region());
    if (impl_->full) {
        impl_->full->repaintAll();
        impl_->full->render(rt::Stage::current());
        compareWithFull();
    }
    return changed;
}

int StagePicture::lastRasters() const {
    return impl_->renderer.lastFrame().rasterised;
}

int StagePicture::lastHalos() const {
    return impl_->renderer.lastFrame().halos;
}

std::vector<rt::Rect> StagePicture::takeChangedAreas() {
    impl_->tracking = true;
    std::vector<rt::Rect> areas;
    for (int i = 0, n = cairo_region_num_rectangles(impl_->changed); i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(impl_->changed, i, &r);
        areas.push_back({double(r.x), double(r.y), double(r.width), double(r.height)});
    }
    cairo_region_subtract(impl_->changed, impl_->changed);
    return areas;
}

void StagePicture::checkAgainstFullRepaint(bool on) {
    impl_->full = on ? std::make_unique<rt::Renderer>() : nullptr;
}

void StagePicture::compareWithFull() const {
    cairo_surface_t* a = impl_->renderer.surface().get();
    cairo_surface_t* b = impl_->full->surface().get();
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int width = impl_->renderer.width(), height = impl_->renderer.height();
    const int stride = cairo_image_surface_get_stride(a);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    long differing = 0;
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y) {
        const auto* ra = reinterpret_cast<const std::uint32_t*>(pa + static_cast<std::size_t>(y) * stride);
        const auto* rb = reinterpret_cast<const std::uint32_t*>(pb + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            if (ra[x] == rb[x]) continue;
            ++differing;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (differing == 0) return;
    rt::reportProblem("drawing " + std::to_string(impl_->drawings) +
                      ": the partial repaint differs from a full "
                      "repaint in " +
                      std::to_string(differing) + " pixels within x " + std::to_string(x0) + "-" +
                      std::to_string(x1) + ", y " + std::to_string(y0) + "-" + std::to_string(y1));
}

const std::uint32_t* StagePicture::pixels() const {
    cairo_surface_t* s = impl_->renderer.surface().get();
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int width = impl_->renderer.width(), height = impl_->renderer.height();
    const int stride = cairo_image_surface_get_stride(s);
    if (stride == width * 4) return reinterpret_cast<const std::uint32_t*>(data);
    impl_->packed.resize(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row)
        std::memcpy(&impl_->packed[static_cast<std::size_t>(row) * width],
                    data + static_cast<std::size_t>(row) * stride, static_cast<std::size_t>(width) * 4);
    return impl_->packed.data();
}

std::string StagePicture::savePng(const std::string& file) const {
    std::error_code ec;
    if (auto dir = std::filesystem::path(file).parent_path(); !dir.empty())
        std::filesystem::create_directories(dir, ec);
    if (!rt::savePng(impl_->renderer.surface().get(), file)) return file + ": cannot write the PNG";
    return {};
}

} // namespace app
