#include "app/StagePicture.hpp"

#include "render/Renderer.hpp"
#include "render/Snapshot.hpp"
#include "runtime/Stage.hpp"

#include <cstring>
#include <filesystem>
#include <vector>

namespace app {

struct StagePicture::Impl {
    rt::Renderer renderer;
    std::vector<std::uint32_t> packed; // used only when cairo pads the rows
};

StagePicture::StagePicture() : impl_(std::make_unique<Impl>()) {
    // Until the first frame is drawn the picture is the stage's empty background.
    impl_->renderer.render(rt::Stage::current());
}

StagePicture::~StagePicture() = default;

void StagePicture::draw() {
    impl_->renderer.render(rt::Stage::current());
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
