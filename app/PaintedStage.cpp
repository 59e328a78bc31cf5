/*
 * Paints the current stage with a renderer that is kept from frame to frame and repaints only in
 * part. draw() is the centre: it renders, gathers the damaged region if someone takes it, and can
 * compare the picture with that of a second renderer which paints everything anew. The pixels and
 * the PNG are read from the first renderer's surface, so they show the last drawing. Preparing
 * looks ahead of time hangs on a listener in the shared class space.
 */
#include "app/PaintedStage.hpp"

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

namespace {

// The stage painted by a renderer of the drawing libraries.
class PaintedStage final : public StagePainting {
public:
    PaintedStage();
    ~PaintedStage() override;
    bool draw() override;
    int lastRasters() const override;
    int lastHalos() const override;
    std::vector<rt::Rect> takeChangedAreas() override;
    void checkAgainstFullRepaint(bool on) override;
    void prepareLooks() override;
    void prepareScreen() override;
    const std::uint32_t* pixels() const override;
    std::string savePng(const std::string& file) const override;

private:
    void compareWithFull() const;

    rt::Renderer renderer_;
    mutable std::vector<std::uint32_t> packed_; // used only when cairo pads the rows
    std::unique_ptr<rt::Renderer> full_;        // with checkAgainstFullRepaint: paints every frame whole
    std::uint64_t drawings_ = 0;
    // Owned by this object and destroyed with it.
    cairo_region_t* changed_ = cairo_region_create(); // since takeChangedAreas
    bool tracking_ = false;                           // only once someone takes them
    bool preparing_ = false;                          // prepareLooks is on
    bool sawFirstLibrary_ = false;                    // one has been registered since
};

} // namespace

PaintedStage::PaintedStage() {
    // Until the first frame is drawn the picture is the stage as it was when painting began.
    renderer_.render(rt::Stage::current());
}

PaintedStage::~PaintedStage() {
    // The listener captures `this`, so it must be gone before the object is. It is cleared only if
    // this object set it.
    if (preparing_) rt::ClassSpace::shared().setLibraryListener(nullptr);
    cairo_region_destroy(changed_);
}

void PaintedStage::prepareLooks() {
    // Runs for each library registered from now on. The first is marked for long keeping before
    // its looks are prepared.
    rt::ClassSpace::shared().setLibraryListener([this](const rt::LibraryPtr& library) {
        // The first is the host's: its splash and menu, which every visit to an episode returns to.
        if (!sawFirstLibrary_) renderer_.keepLooksLongest(library);
        sawFirstLibrary_ = true;
        renderer_.prepareLooks(library);
    });
    // Lets prepareScreen() work and tells the destructor that there is a listener to remove.
    preparing_ = true;
}

void PaintedStage::prepareScreen() {
    if (preparing_) renderer_.prepare(rt::Stage::current());
}

// Returns whether the partial renderer painted anything; the comparison does not change the
// answer.
bool PaintedStage::draw() {
    ++drawings_;
    const bool repainted = renderer_.render(rt::Stage::current());
    // Damage adds up over frames until it is taken. Without a taker nothing is gathered, as the
    // region would grow with nobody to empty it.
    if (repainted && tracking_) cairo_region_union(changed_, renderer_.lastDamage().region());
    if (full_) {
        // Forces the second renderer to paint the whole stage, so that nothing left from its
        // earlier frames can enter the comparison.
        full_->repaintAll();
        full_->render(rt::Stage::current());
        compareWithFull();
    }
    return repainted;
}

int PaintedStage::lastRasters() const {
    return renderer_.lastFrame().rasterised;
}

int PaintedStage::lastHalos() const {
    return renderer_.lastFrame().halos;
}

// The first call switches the tracking on and returns an empty list, as nothing was gathered
// before it. Later calls return the areas painted since the previous one, as rectangles that do
// not overlap.
std::vector<rt::Rect> PaintedStage::takeChangedAreas() {
    tracking_ = true;
    std::vector<rt::Rect> areas;
    for (int i = 0, n = cairo_region_num_rectangles(changed_); i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(changed_, i, &r);
        areas.push_back({double(r.x), double(r.y), double(r.width), double(r.height)});
    }
    // A region minus itself is empty: this clears it and keeps the same object for the next
    // frames.
    cairo_region_subtract(changed_, changed_);
    return areas;
}

void PaintedStage::checkAgainstFullRepaint(bool on) {
    // Switching on makes a new second renderer, even if there was one; switching off frees it.
    full_ = on ? std::make_unique<rt::Renderer>() : nullptr;
}

// Needs the second renderer, and both surfaces of one size and layout: width, height and stride
// are taken from the first alone.
void PaintedStage::compareWithFull() const {
    cairo_surface_t* a = renderer_.surface().get();
    cairo_surface_t* b = full_->surface().get();
    // Cairo asks for a flush before a surface's memory is read directly, so that pending drawing
    // is in it.
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int width = renderer_.width(), height = renderer_.height();
    const int stride = cairo_image_surface_get_stride(a);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    long differing = 0;
    // The bounds start inside out, so the first differing pixel sets all four. Differences at (10,
    // 4) and (12, 7) end as x 10-12, y 4-7 and a count of 2.
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y) {
        // The stride is in bytes and may include padding, so each row is found from the bytes
        // before the cast to pixels.
        const auto* ra = reinterpret_cast<const std::uint32_t*>(pa + static_cast<std::size_t>(y) * stride);
        const auto* rb = reinterpret_cast<const std::uint32_t*>(pb + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            if (ra[x] == rb[x]) continue;
            ++differing;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (differing == 0) return;
    // One message for each differing drawing, however many pixels differ; the number counts calls
    // of draw(), starting from 1.
    rt::reportProblem("drawing " + std::to_string(drawings_) +
                      ": the partial repaint differs from a full "
                      "repaint in " +
                      std::to_string(differing) + " pixels within x " + std::to_string(x0) + "-" +
                      std::to_string(x1) + ", y " + std::to_string(y0) + "-" + std::to_string(y1));
}

// The pointer leads into the surface or into the packed copy, both owned by this object. It must
// not be used after the object is gone, and a later drawing or call may change what it shows.
const std::uint32_t* PaintedStage::pixels() const {
    cairo_surface_t* s = renderer_.surface().get();
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int width = renderer_.width(), height = renderer_.height();
    const int stride = cairo_image_surface_get_stride(s);
    // Rows without padding can be handed out as they are: at a width of 800 that is a stride of
    // 3200 bytes. Otherwise the rows are copied close together.
    if (stride == width * 4) return reinterpret_cast<const std::uint32_t*>(data);
    packed_.resize(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row)
        std::memcpy(&packed_[static_cast<std::size_t>(row) * width],
                    data + static_cast<std::size_t>(row) * stride, static_cast<std::size_t>(width) * 4);
    return packed_.data();
}

std::string PaintedStage::savePng(const std::string& file) const {
    std::error_code ec;
    // A name without a folder has an empty parent and needs none made. The error code keeps
    // create_directories from throwing; if the folder is missing afterwards, the write below
    // reports it.
    if (auto dir = std::filesystem::path(file).parent_path(); !dir.empty())
        std::filesystem::create_directories(dir, ec);
    if (!rt::savePng(renderer_.surface().get(), file)) return file + ": cannot write the PNG";
    return {};
}

StagePainting* makePaintedStage() {
    return new PaintedStage();
}

} // namespace app
