#include "render/Renderer.hpp"

#include "render/CheckedPng.hpp"
#include "render/CountingText.hpp"
#include "render/HeapUse.hpp"
#include "render/LookPainter.hpp"
#include "render/Paths.hpp"
#include "render/TextPainter.hpp"
#include "runtime/Bitmap.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/TextField.hpp"
#include "runtime/library/PngHeader.hpp"
#include "runtime/library/RegularFile.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <span>

namespace rt {

namespace {

constexpr double kInvisibleAlpha = 1.0 / 512; // below one step of 8-bit alpha
constexpr double kCaptionGap = 2;             // between a box's bottom and its caption
constexpr double kCaptionRoom = 32;           // how far a caption may hang below its box
constexpr double kEpsilon = 1e-9;
constexpr std::size_t kScreenRasters = 8; // made at once by a prepare: a new screen

// Rendering only reads; the runtime's type queries are non-const.
const MovieClip* clipOf(const DisplayObject& o) {
    return const_cast<DisplayObject&>(o).asMovieClip();
}
const TextField* textOf(const DisplayObject& o) {
    return const_cast<DisplayObject&>(o).asTextField();
}

bool degenerate(const Matrix& m) {
    return std::fabs(m.a * m.d - m.b * m.c) < kEpsilon;
}

bool translationOnly(const Matrix& m) {
    return std::fabs(m.a - 1) < kEpsilon && std::fabs(m.d - 1) < kEpsilon && std::fabs(m.b) < kEpsilon &&
           std::fabs(m.c) < kEpsilon;
}

// Bitmap pixels change in place: two frames show the same bitmap only when its pixels are the same.
std::uint64_t pixelDigest(const BitmapData& data) {
    std::uint64_t h =
        1469598103934665603ull ^ std::uint64_t(data.width()) << 32 ^ std::uint64_t(data.height());
    for (std::uint32_t p : data.pixels())
        h = (h ^ p) * 1099511628211ull;
    return h | 1; // never 0, which stands for "a cached raster"
}

// A clip that is a rectangle of whole device pixels: it cuts nothing but whole pixels.
bool wholePixels(const DrawOp& clip) {
    const Matrix& m = clip.matrix;
    if (m.b != 0 || m.c != 0) return false;
    const Rect device = m.apply(clip.rect);
    const auto whole = [](double v) { return v == std::round(v); };
    return whole(device.x) && whole(device.y) && whole(device.width) && whole(device.height);
}

void paintSource(cairo_t* cr, double alpha) {
    if (alpha >= 1)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, alpha);
}

} // namespace

Renderer::Renderer(int width, int height, CacheLimits limits)
    : target_(Surface::image(std::max(width, 1), std::max(height, 1))), cache_(limits) {
    targetCr_ = cairo_create(target_.get());
}

Renderer::~Renderer() {
    cairo_destroy(targetCr_);
}

bool Renderer::render(const DisplayObject& root) {
    // The stage marks every change that can show (runtime/DisplayChanges.hpp): when none came since the
    // last frame, this one is that frame again, and nothing is recorded, compared or painted.
    const std::uint64_t changes = displayChanges();
    if (root.isStage() && &root == recordedRoot_ && changes == recordedChanges_ && !fullNext_ &&
        !debugHitBoxes && background == paintedBackground_) {
        stats_.rasterised = stats_.painted = stats_.halos = 0;
        stats_.damagedPixels = 0;
        damage_.compare({}, {}, width(), height());
        return false;
    }
    recordedRoot_ = &root;
    recordedChanges_ = changes;
    const Matrix base = root.localMatrix();
    begin(base);
    // A first pass notes the rasters the frame lacks; they are made side by side and the frame is
    // recorded again, all from the cache.
    if (findMissing(root, base)) {
        makeMissing();
        stats_.blits = 0;
        record(root, base);
    }
    end();

    // The hit-box overlay is drawn over everything each frame, so that frame is painted whole.
    if (fullNext_ || debugHitBoxes || !(background == paintedBackground_))
        damage_.everything(width(), height());
    else
        damage_.compare(last_, frame_, width(), height());
    std::swap(last_, frame_);
    if (damage_.empty()) return false;
    fullNext_ = debugHitBoxes;
    paintedBackground_ = background;
    stats_.damagedPixels = damage_.area();

    cairo_t* cr = targetCr_;
    cairo_save(cr);
    cairo_reset_clip(cr);
    cairo_identity_matrix(cr);
    for (int i = 0, n = cairo_region_num_rectangles(damage_.region()); i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(damage_.region(), i, &r);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    }
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    setSourceColor(cr, background);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    ++paints_;
    const std::vector<KeptGlow> kept = keptGlows(last_, damage_);
    composeHalos(last_, kept);
    replay(cr, last_, 0, last_.size(), &damage_, &kept, stats_);
    dropUnusedHalos();
    if (debugHitBoxes) drawOutlines(cr);
    cairo_restore(cr);
    cairo_surface_flush(target_.get());
    return true;
}

void Renderer::prepare(const DisplayObject& root) {
    takePrepared();
    // A stage unchanged since it was last prepared has its rasters and its playing clips' next looks
    // made already: the gaps of a frame that changes nothing record nothing.
    const std::uint64_t changes = displayChanges();
    if (root.isStage() && &root == preparedRoot_ && changes == preparedChanges_) {
        // Its gap makes the next few of what the stage's last recording noted ahead.
        chooseAhead(false);
        if (!missing_.empty()) makeMissing();
        return;
    }
    preparedRoot_ = &root;
    preparedChanges_ = changes;
    const Matrix base = root.localMatrix();
    baseBucket_ = scaleBucket(matrixScale(base));
    const FrameStats painted = stats_;
    lookingAhead_ = true;
    findMissing(root, base);
    lookingAhead_ = false;
    notedSymbols_.clear();
    const std::size_t made = missing_.size();
    chooseAhead(true);
    if (!missing_.empty()) makeMissing();
    prepareHalos(root, base, made > 0);
    stats_ = painted;
    // A new screen: what the last one's rasters and the workers' drawing freed goes back to the system.
    if (made >= kScreenRasters) giveBackFreePages();
}

bool Renderer::findMissing(const DisplayObject& root, const Matrix& base) {
    collecting_ = true;
    record(root, base);
    collecting_ = false;
    return !missing_.empty();
}

void Renderer::record(const DisplayObject& root, const Matrix& base) {
    frame_.clear();
    outlines_.clear();
    ops_ = &frame_;
    if (root.visible && root.alpha > kInvisibleAlpha) drawObject(root, base, std::fmin(root.alpha, 1), true);
    ops_ = nullptr;
}

bool Renderer::lacksLook(const MovieClip& clip, const Look& look, int bucket) {
    if (!collecting_ || cache_.hasLook(&look, clip.library(), bucket, 0)) return false;
    for (const Missing& m : missing_)
        if (m.look == &look && m.bucket == bucket) return true;
    missing_.push_back({&look, clip.library(), bucket, {}, {}, {}});
    return true;
}

bool Renderer::lacksText(std::string_view text, const TextStyle& style) {
    if (!collecting_ || cache_.hasText({text, style})) return false;
    for (const Missing& m : missing_)
        if (!m.look && m.style == style && m.text == text) return true;
    missing_.push_back({nullptr, {}, 0, std::string(text), style, {}});
    return true;
}

// An animation whose frames have looks of their own shows the next one after the coming tick's advance:
// made in the gap, it is not made inside that frame.
void Renderer::noteNextLook(const MovieClip& clip, const Look& shown, int bucket) {
    const Symbol* symbol = clip.symbol();
    if (!symbol || symbol->frameLooks.empty() || !clip.isPlaying() || clip.totalFrames() < 2) return;
    const int next = clip.currentFrame() >= clip.totalFrames() ? 1 : clip.currentFrame() + 1;
    const Look* look = symbol->hasLook ? &symbol->look : nullptr;
    for (const FrameLook& fl : symbol->frameLooks)
        if (next >= fl.from && next <= fl.to) {
            look = &fl.look;
            break;
        }
    if (look && look != &shown && look->paint && look->pngFrames.empty()) lacksLook(clip, *look, bucket);
}

namespace {

// The style a text field placed from `f` is drawn in.
TextStyle fieldStyle(const TextFieldDef& f, int bucket) {
    return {f.width, f.height, f.size, f.color, textAlign(f.align), f.bold, false, bucket};
}

} // namespace

// Every look (with its fixed caption) and text field the timelines of a clip on the stage can show soon,
// at the clip's scale step: a pose a go-to shows, the bubble a wish opens, the next screen of a timed move.
void Renderer::noteReachable(const MovieClip& clip, const Matrix& m) {
    if (const ComingScreen* coming = clip.comingScreen()) noteComingScreen(*coming, m);
    const Symbol* symbol = clip.symbol();
    const int bucket = scaleBucket(matrixScale(m));
    if (!symbol || !clip.library() || !notedSymbols_.insert({symbol, bucket}).second) return;
    const ReachableLooks::Looks& looks = reachable_.of(*symbol, clip.library());
    const auto note = [&](std::vector<Missing>& wanted, const std::vector<const Look*>& shown,
                          const std::vector<const TextFieldDef*>& fields) {
        for (const Look* look : shown)
            wanted.push_back({look, clip.library(), bucket, {}, {}, {}});
        for (const Look* look : shown)
            wantCaption(wanted, *look);
        for (const TextFieldDef* f : fields)
            wantField(wanted, *f, bucket);
    };
    note(wantedNear_, looks.near, looks.nearTexts);
    note(wantedFar_, looks.far, looks.farTexts);
}

// The first screen of the scene a level hands over to inside a tick, each look at the scale step it will
// be drawn at: made in the gaps before, that frame only blits.
void Renderer::noteComingScreen(const ComingScreen& coming, const Matrix& m) {
    for (const ReachableLooks::Shown& s : reachable_.firstScreen(*coming.symbol, coming.library)) {
        const int bucket = scaleBucket(matrixScale(m * s.matrix));
        if (s.field) {
            wantField(wantedNear_, *s.field, bucket);
            continue;
        }
        wantedNear_.push_back({s.look, coming.library, bucket, {}, {}, {}});
        wantCaption(wantedNear_, *s.look);
    }
}

// A look's caption, where it is fixed text (one with placeholders changes as the clip does).
void Renderer::wantCaption(std::vector<Missing>& wanted, const Look& look) const {
    if (!look.caption.empty() && look.caption.find('{') == std::string::npos)
        wanted.push_back({nullptr, {}, 0, look.caption, captionStyle(look, baseBucket_), {}});
}

void Renderer::wantField(std::vector<Missing>& wanted, const TextFieldDef& field, int bucket) {
    if (!field.text.empty()) wanted.push_back({nullptr, {}, 0, field.text, fieldStyle(field, bucket), {}});
}

// A hidden subtree is not drawn, but it plays on and may be shown at any tap.
void Renderer::noteHidden(const DisplayObject& o, const Matrix& m) {
    if (const MovieClip* clip = clipOf(o)) noteReachable(*clip, m);
    if (const DisplayObjectContainer* c = o.asContainer())
        for (const DisplayObjectPtr& child : c->children())
            if (child) noteHidden(*child, m * child->localMatrix());
}

namespace {

// About what a raster made for `m` holds: its box at its scale step, four bytes a pixel.
template <class M> std::size_t likelyBytes(const M& m) {
    const double scale = bucketScale(m.look ? m.bucket : m.style.bucket);
    const double w = m.look ? m.look->box.width : std::fmax(m.style.width, m.style.size * m.text.size() / 2);
    const double h = m.look ? m.look->box.height : std::fmax(m.style.height, m.style.size * 1.5);
    return std::size_t((w * scale + 2) * (h * scale + 2) * 4);
}

} // namespace

// Adds to what the gap makes a few of the rasters the last recording noted that the cache lacks, near ones
// first: spread over the gaps, they cost no gap much. The gaps of frames that change nothing go on down the
// same list, up to a quarter of the budget in all until the stage changes: what the stage shows was used
// at that recording, after everything older, so a long still screen whose reach outgrows the budget does
// not push its own looks out for what it may show. A look made ahead lately and gone from the cache since
// is not made again (one evicted as soon as made would be made over and over).
void Renderer::chooseAhead(bool recorded) {
    constexpr std::size_t kPerGap = 16;
    constexpr std::uint64_t kRemakeAfter = 250; // paints
    if (recorded) {
        madeStill_ = 0;
        pending_.clear();
        pending_.swap(wantedNear_);
        pending_.insert(pending_.end(), std::make_move_iterator(wantedFar_.begin()),
                        std::make_move_iterator(wantedFar_.end()));
        wantedFar_.clear();
        pendingAt_ = 0;
    }
    const std::size_t stillBudget = cache_.limits().bytes / 4;
    std::size_t room = stillBudget - std::min(stillBudget, madeStill_);
    const auto take = [&](const Missing& m) {
        if (recorded) return true;
        const std::size_t bytes = likelyBytes(m);
        if (bytes > room) return false;
        room -= bytes;
        madeStill_ += bytes;
        return true;
    };
    std::size_t chosen = 0;
    for (; pendingAt_ < pending_.size() && chosen < kPerGap; ++pendingAt_) {
        Missing& m = pending_[pendingAt_];
        if (!m.look) {
            if (cache_.holdsText({m.text, m.style}) ||
                std::any_of(missing_.begin(), missing_.end(), [&](const Missing& n) {
                    return !n.look && n.style == m.style && n.text == m.text;
                }))
                continue;
            if (!take(m)) break;
            missing_.push_back(std::move(m));
            ++chosen;
            continue;
        }
        if (cache_.holdsLook(m.look, m.owner, m.bucket) ||
            std::any_of(missing_.begin(), missing_.end(),
                        [&](const Missing& n) { return n.look == m.look && n.bucket == m.bucket; }))
            continue;
        const LookKey key{m.look, m.bucket, 0};
        const auto made = madeAhead_.find(key);
        if (made != madeAhead_.end() && made->second + kRemakeAfter > paints_) continue;
        if (!take(m)) break;
        madeAhead_[key] = paints_;
        missing_.push_back(std::move(m));
        ++chosen;
    }
    if (pendingAt_ >= pending_.size()) {
        pending_ = {}; // a long list (thousands of entries on a busy screen) is let go once done
        pendingAt_ = 0;
    }
    if (madeAhead_.size() > 8 * cache_.limits().entries) madeAhead_.clear();
}

// The halos of the glowing things the stage shows now, composed side by side in the gap: things a tap
// set glowing together (a row of icons, say) show from the kept halos in the next frame instead of
// composing them all inside it. Each is composed over the area a frame that repaints the whole group
// covers.
void Renderer::prepareHalos(const DisplayObject& root, const Matrix& base, bool recordAgain) {
    const auto glowing = [this] {
        return std::any_of(frame_.begin(), frame_.end(),
                           [](const DrawOp& op) { return op.kind == DrawOp::Kind::GlowBegin; });
    };
    if (!glowing()) return;
    if (recordAgain) record(root, base); // the first recording left out the rasters then missing
    DamageRegion whole;
    whole.everything(width(), height());
    composeHalos(frame_, keptGlows(frame_, whole));
}

void Renderer::makeMissing() {
    // Texts are set on this thread, one after another: its fonts are loaded already, where a helper would
    // load each font and size again. Looks go side by side.
    std::vector<std::function<void()>> jobs;
    jobs.reserve(missing_.size() + 1);
    if (std::any_of(missing_.begin(), missing_.end(), [](const Missing& m) { return !m.look; }))
        jobs.push_back([this] {
            for (Missing& m : missing_)
                if (!m.look) m.raster = TextPainter::paint(m.text, m.style, bucketScale(m.style.bucket));
        });
    for (Missing& m : missing_)
        if (m.look) jobs.push_back([&m] { m.raster = LookPainter::paint(*m.look, bucketScale(m.bucket)); });
    if (!pool_) pool_ = std::make_unique<RasterPool>();
    if (preparer_) preparer_->hold(true); // its font work would only slow the frame's
    pool_->run(jobs);
    if (preparer_) preparer_->hold(false);
    for (Missing& m : missing_) {
        if (m.look)
            cache_.look(m.look, m.owner, m.bucket, 0, [&] { return std::move(m.raster); });
        else
            cache_.text({m.text, m.style}, [&] { return std::move(m.raster); });
    }
    missing_.clear();
}

void Renderer::drawInto(cairo_t* cr, const DisplayObject& root, const Matrix& base) {
    DrawOps ops;
    ops_ = &ops;
    begin(base);
    drawObject(root, base, 1, false);
    end();
    ops_ = nullptr;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    replay(cr, ops, 0, ops.size(), nullptr, nullptr, stats_);
    if (debugHitBoxes) drawOutlines(cr);
    cairo_restore(cr);
}

void Renderer::prepareLooks(const LibraryPtr& library) {
    if (!preparer_) preparer_ = std::make_unique<LookPreparer>();
    preparer_->add(library);
}

void Renderer::begin(const Matrix& base) {
    takePrepared();
    cache_.nextFrame();
    stats_ = {};
    madeBefore_ = cache_.made();
    baseBucket_ = scaleBucket(matrixScale(base));
    outlines_.clear();
}

void Renderer::takePrepared() {
    if (preparer_) {
        preparer_->collect([this](LookPreparer::Prepared& p) {
            cache_.text({p.caption, p.style}, [&] { return std::move(p.raster); });
        });
    }
}

void Renderer::end() {
    stats_.rasterised = static_cast<int>(cache_.made() - madeBefore_);
}

void Renderer::drawObject(const DisplayObject& o, const Matrix& m, double alpha, bool withFilters) {
    if (withFilters && !o.filters.empty())
        drawGlowing(o, m, alpha);
    else
        drawClipped(o, m, alpha);
}

void Renderer::drawClipped(const DisplayObject& o, const Matrix& m, double alpha) {
    if (!o.scrollRect) {
        drawContent(o, m, alpha);
        return;
    }
    const Rect& r = *o.scrollRect;
    if (r.empty() || degenerate(m)) return;
    DrawOp open;
    open.kind = DrawOp::Kind::ClipBegin;
    open.matrix = m;
    open.rect = r;
    open.smooth = !wholePixels(open);
    open.bounds = m.apply(r);
    ops_->push_back(std::move(open));
    drawContent(o, m, alpha);
    DrawOp close;
    close.kind = DrawOp::Kind::ClipEnd;
    ops_->push_back(std::move(close));
}

void Renderer::drawContent(const DisplayObject& o, const Matrix& m, double alpha) {
    if (const MovieClip* clip = clipOf(o)) {
        if (lookingAhead_) noteReachable(*clip, m);
        drawLook(*clip, m, alpha);
    } else if (const TextField* field = textOf(o))
        drawText(*field, m, alpha);
    else if (auto* bitmap = dynamic_cast<const Bitmap*>(&o))
        drawBitmap(*bitmap, m, alpha);

    const DisplayObjectContainer* c = o.asContainer();
    if (!c) return;
    for (const DisplayObjectPtr& child : c->children()) {
        if (!child) continue;
        const double a = alpha * std::fmin(child->alpha, 1);
        if (!child->visible || a <= kInvisibleAlpha) {
            if (lookingAhead_) noteHidden(*child, m * child->localMatrix());
            continue;
        }
        drawObject(*child, m * child->localMatrix(), a, true);
    }
}

Rect Renderer::glowArea(const DisplayObject& o, const Matrix& m) {
    double reach = 0;
    for (const GlowFilter& g : o.filters)
        reach = std::fmax(reach, std::fmax(g.blurX, g.blurY));
    // The group only needs the object's area and its halo (captions hang below the box).
    const Rect area = m.apply(o.getBounds(&o));
    if (area.empty()) return {};
    return {std::floor(area.x - reach) - 2, std::floor(area.y - reach) - 2,
            std::ceil(area.width + 2 * reach) + 5, std::ceil(area.height + 2 * reach) + 5 + kCaptionRoom};
}

// A soft halo: the object's drawing is set aside as a group, its alpha stamped in the glow colour around
// two rings of offsets, and the drawing painted over it.
void Renderer::drawGlowing(const DisplayObject& o, const Matrix& m, double alpha) {
    DrawOp open;
    open.kind = DrawOp::Kind::GlowBegin;
    open.filters = o.filters;
    open.alpha = alpha;
    open.rect = glowArea(o, m);
    open.bounds = open.rect.empty() ? Rect{0, 0, double(width()), double(height())} : open.rect;
    ops_->push_back(std::move(open));
    drawClipped(o, m, 1);
    DrawOp close;
    close.kind = DrawOp::Kind::GlowEnd;
    ops_->push_back(std::move(close));
    ++stats_.blits;
}

// The halo stamped in the glow colour around the drawing, then the drawing over it, onto `cr`.
void Renderer::stampHalo(cairo_t* cr, cairo_pattern_t* drawing, const DrawOp& glow) {
    cairo_matrix_t home;
    cairo_pattern_get_matrix(drawing, &home);
    for (const GlowFilter& g : glow.filters) {
        const double stampAlpha = std::fmin(1, g.alpha * std::fmax(g.strength, 0) / 4);
        if (stampAlpha <= 0) continue;
        setSourceColor(cr, g.color, stampAlpha * glow.alpha);
        for (double ring : {0.5, 1.0}) {
            for (int k = 0; k < 8; ++k) {
                const double angle = k * M_PI / 4;
                cairo_matrix_t shift, shifted;
                cairo_matrix_init_translate(&shift, std::round(-std::cos(angle) * g.blurX / 2 * ring),
                                            std::round(-std::sin(angle) * g.blurY / 2 * ring));
                cairo_matrix_multiply(&shifted, &shift, &home);
                cairo_pattern_set_matrix(drawing, &shifted);
                cairo_mask(cr, drawing);
            }
        }
    }
    cairo_pattern_set_matrix(drawing, &home);
    cairo_set_source(cr, drawing);
    paintSource(cr, glow.alpha);
}

void Renderer::paintGlow(cairo_t* cr, const DrawOp& glow, FrameStats& stats) {
    cairo_pattern_t* drawing = cairo_pop_group(cr);
    stampHalo(cr, drawing, glow);
    ++stats.halos;
    cairo_pattern_destroy(drawing);
    cairo_restore(cr);
}

namespace {

// The step that closes the group opened at `begin`.
std::size_t groupEnd(const DrawOps& ops, std::size_t begin) {
    int depth = 0;
    for (std::size_t i = begin; i < ops.size(); ++i) {
        if (ops[i].kind == DrawOp::Kind::GlowBegin) ++depth;
        if (ops[i].kind == DrawOp::Kind::GlowEnd && --depth == 0) return i;
    }
    return ops.size();
}

bool samePaintings(const DrawOps& kept, const DrawOps& ops, std::size_t begin, std::size_t end) {
    if (kept.size() != end - begin) return false;
    for (std::size_t i = begin; i < end; ++i)
        if (!kept[i - begin].samePainting(ops[i])) return false;
    return true;
}

// The same steps as `kept`'s, `dx`, `dy` whole device pixels apart: rasters copied at whole pixels (a
// resampled one's pixels could differ by a rounding at another place), clips of whole pixels and no
// group inside, so that the composed picture is the same moved by whole pixels.
bool movedPaintings(std::span<const DrawOp> kept, const DrawOps& ops, std::size_t begin, std::size_t end,
                    double dx, double dy) {
    if (kept.size() != end - begin) return false;
    const auto moved = [dx, dy](Rect r) {
        return r.empty() ? r : Rect{r.x + dx, r.y + dy, r.width, r.height};
    };
    for (std::size_t i = begin; i < end; ++i) {
        DrawOp step = kept[i - begin];
        switch (step.kind) {
        case DrawOp::Kind::Blit:
            if (step.smooth) return false;
            break;
        case DrawOp::Kind::ClipBegin:
            if (!wholePixels(step)) return false;
            break;
        case DrawOp::Kind::GlowBegin:
            if (i != begin) return false;
            step.rect = moved(step.rect);
            break;
        default:
            break;
        }
        step.matrix.tx += dx;
        step.matrix.ty += dy;
        step.bounds = moved(step.bounds);
        if (!step.samePainting(ops[i])) return false;
    }
    return true;
}

} // namespace

// The glowing groups that the frame's own painting composes apart and keeps: those outside any clip but
// clips of whole pixels, not inside another group, that touch the damage, with the device pixels each
// covers (its area, cut as the damage and those clips cut it). The replay walks the steps the same way.
std::vector<Renderer::KeptGlow> Renderer::keptGlows(const DrawOps& ops, const DamageRegion& damage) {
    std::vector<KeptGlow> kept;
    cairo_rectangle_int_t e;
    cairo_region_get_extents(damage.region(), &e);
    const Rect extents{double(e.x), double(e.y), double(e.width), double(e.height)};
    std::vector<std::optional<Rect>> clips; // open clips: the device rectangle of each of whole pixels
    int groups = 0;                         // open groups that are not kept apart
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const DrawOp& op = ops[i];
        switch (op.kind) {
        case DrawOp::Kind::Blit:
            break;
        case DrawOp::Kind::ClipBegin:
            clips.push_back(wholePixels(op) ? std::optional<Rect>(op.matrix.apply(op.rect)) : std::nullopt);
            break;
        case DrawOp::Kind::ClipEnd:
            if (!clips.empty()) clips.pop_back();
            break;
        case DrawOp::Kind::GlowBegin: {
            if (groups > 0 || std::find(clips.begin(), clips.end(), std::nullopt) != clips.end()) {
                ++groups;
                break;
            }
            const std::size_t end = std::min(groupEnd(ops, i), ops.size());
            Rect area = extents;
            for (const std::optional<Rect>& c : clips)
                area = area.intersected(*c);
            if (!op.rect.empty()) area = area.intersected(op.rect);
            const int ax = int(std::floor(area.x)), ay = int(std::floor(area.y));
            const int aw = int(std::ceil(area.x + area.width)) - ax,
                      ah = int(std::ceil(area.y + area.height)) - ay;
            if (damage.touches(op.bounds) && !area.empty() && aw > 0 && ah > 0)
                kept.push_back({i, end, {double(ax), double(ay), double(aw), double(ah)}});
            i = end;
            break;
        }
        case DrawOp::Kind::GlowEnd:
            if (groups > 0) --groups;
            break;
        }
    }
    return kept;
}

// A kept group's drawing composed apart over its area and its halo stamped around it (any thread).
Renderer::Halo Renderer::composeHalo(const DrawOps& ops, const KeptGlow& glow, FrameStats& stats) {
    const int ax = int(glow.area.x), ay = int(glow.area.y), aw = int(glow.area.width),
              ah = int(glow.area.height);
    Halo made{glow.area, DrawOps(ops.begin() + glow.begin, ops.begin() + glow.end), Surface::image(aw, ah),
              0};
    Surface drawing = Surface::image(aw, ah);
    if (!made.surface || !drawing) return {};
    cairo_surface_set_device_offset(drawing.get(), -ax, -ay);
    cairo_surface_set_device_offset(made.surface.get(), -ax, -ay);
    cairo_t* inside = cairo_create(drawing.get());
    replay(inside, ops, glow.begin + 1, glow.end, nullptr, nullptr, stats);
    cairo_destroy(inside);
    cairo_t* halo = cairo_create(made.surface.get());
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(drawing.get());
    stampHalo(halo, pattern, ops[glow.begin]);
    cairo_pattern_destroy(pattern);
    cairo_destroy(halo);
    cairo_surface_flush(made.surface.get());
    ++stats.halos;
    return made;
}

// A kept halo that shows the group: composed from the same steps over the same area, or from the same
// steps at another place whole pixels away (a row of like icons set glowing together), with how far
// away (`moved`).
Renderer::Halo* Renderer::keptHalo(const DrawOps& ops, const KeptGlow& glow, Point* moved) {
    for (Halo& h : halos_) {
        if (h.area.width != glow.area.width || h.area.height != glow.area.height) continue;
        const double dx = glow.area.x - h.area.x, dy = glow.area.y - h.area.y;
        if (dx == 0 && dy == 0 ? samePaintings(h.ops, ops, glow.begin, glow.end)
                               : movedPaintings(h.ops, ops, glow.begin, glow.end, dx, dy)) {
            if (moved) *moved = {dx, dy};
            return &h;
        }
    }
    return nullptr;
}

// The halos the frame's painting lacks, composed side by side before it: a screen whose glowing things
// all change at once waits for the largest of them rather than for their sum.
void Renderer::composeHalos(const DrawOps& ops, const std::vector<KeptGlow>& kept) {
    std::vector<const KeptGlow*> lacking;
    for (const KeptGlow& glow : kept) {
        if (keptHalo(ops, glow)) continue;
        // A group like one already lacking, whole pixels away, is laid from that one's halo.
        const auto like = [&](const KeptGlow* other) {
            return other->area.width == glow.area.width && other->area.height == glow.area.height &&
                   movedPaintings(std::span(ops).subspan(other->begin, other->end - other->begin), ops,
                                  glow.begin, glow.end, glow.area.x - other->area.x,
                                  glow.area.y - other->area.y);
        };
        if (std::none_of(lacking.begin(), lacking.end(), like)) lacking.push_back(&glow);
    }
    if (lacking.empty()) return;
    std::vector<Halo> made(lacking.size());
    std::vector<FrameStats> counts(lacking.size());
    std::vector<std::function<void()>> jobs;
    for (std::size_t i = 0; i < lacking.size(); ++i)
        jobs.push_back([&, i] { made[i] = composeHalo(ops, *lacking[i], counts[i]); });
    if (!pool_) pool_ = std::make_unique<RasterPool>();
    pool_->run(jobs);
    for (std::size_t i = 0; i < made.size(); ++i) {
        stats_.painted += counts[i].painted;
        stats_.halos += counts[i].halos;
        made[i].used = paints_;
        if (made[i].surface) halos_.push_back(std::move(made[i]));
    }
}

// A glowing group kept apart: its drawing and halo as composed while its steps stay the same, laid over
// the frame. A group whose steps did not change is then a blit, however often the damage around it is
// repainted.
void Renderer::paintKeptGlow(cairo_t* cr, const DrawOps& ops, const KeptGlow& glow) {
    Point moved;
    Halo* kept = keptHalo(ops, glow, &moved);
    if (!kept) return; // it could not be composed (no memory for its area)
    kept->used = paints_;
    cairo_set_source_surface(cr, kept->surface.get(), moved.x, moved.y);
    cairo_paint(cr);
}

// A glow pulse shows a handful of strengths over and over, with still frames between its pulses: each
// strength's halo is kept from one pulse to the next rather than composed again.
void Renderer::dropUnusedHalos() {
    constexpr std::uint64_t kKeptPaints = 100; // a halo not shown for this many paints goes
    constexpr std::size_t kMaxHalos = 32, kMaxHaloBytes = std::size_t(4) << 20;
    std::erase_if(halos_, [this](const Halo& h) { return h.used + kKeptPaints < paints_; });
    const auto bytes = [this] {
        std::size_t sum = 0;
        for (const Halo& h : halos_)
            sum += h.surface.bytes();
        return sum;
    };
    while (halos_.size() > kMaxHalos || (halos_.size() > 1 && bytes() > kMaxHaloBytes))
        halos_.erase(std::min_element(halos_.begin(), halos_.end(),
                                      [](const Halo& a, const Halo& b) { return a.used < b.used; }));
}

void Renderer::replay(cairo_t* cr, const DrawOps& ops, std::size_t from, std::size_t to,
                      const DamageRegion* damage, const std::vector<KeptGlow>* kept, FrameStats& stats) {
    std::vector<const DrawOp*> glows; // open groups, innermost last
    std::vector<bool> clips;          // open clips: whether each is a rectangle of whole device pixels
    for (std::size_t i = from; i < to; ++i) {
        const DrawOp& op = ops[i];
        switch (op.kind) {
        case DrawOp::Kind::Blit:
            // Outside the damage a raster would paint only clipped-away pixels; inside a group it
            // may still feed the halo, so groups paint all of theirs.
            if (damage && glows.empty() && !damage->touches(op.bounds)) break;
            paintBlit(cr, op, stats);
            break;
        case DrawOp::Kind::ClipBegin: {
            clips.push_back(wholePixels(op));
            cairo_save(cr);
            const cairo_matrix_t cm = toCairo(op.matrix);
            cairo_set_matrix(cr, &cm);
            cairo_rectangle(cr, op.rect.x, op.rect.y, op.rect.width, op.rect.height);
            cairo_identity_matrix(cr);
            cairo_clip(cr);
            break;
        }
        case DrawOp::Kind::ClipEnd:
            if (!clips.empty()) clips.pop_back();
            cairo_restore(cr);
            break;
        case DrawOp::Kind::GlowBegin:
            // Kept apart as keptGlows found: outside other groups and inside clips of whole pixels only.
            if (kept && glows.empty() && std::find(clips.begin(), clips.end(), false) == clips.end()) {
                const auto glow =
                    std::find_if(kept->begin(), kept->end(), [i](const KeptGlow& g) { return g.begin == i; });
                if (glow != kept->end()) paintKeptGlow(cr, ops, *glow);
                i = groupEnd(ops, i);
                break;
            }
            cairo_save(cr);
            if (!op.rect.empty()) {
                cairo_rectangle(cr, op.rect.x, op.rect.y, op.rect.width, op.rect.height);
                cairo_clip(cr);
            }
            cairo_push_group(cr);
            glows.push_back(&op);
            break;
        case DrawOp::Kind::GlowEnd:
            if (glows.empty()) break;
            paintGlow(cr, *glows.back(), stats);
            glows.pop_back();
            break;
        }
    }
}

void Renderer::drawLook(const MovieClip& clip, const Matrix& m, double alpha) {
    if (debugHitBoxes) outlineHitShape(clip, m);
    const Look* look = clip.look();
    if (!look || !look->paint || degenerate(m)) return;

    const int png = look->pngFrames.empty()
                        ? 0
                        : std::clamp(clip.currentFrame(), 1, static_cast<int>(look->pngFrames.size()));
    const int bucket = scaleBucket(matrixScale(m));
    if (lookingAhead_) noteNextLook(clip, *look, bucket);
    if (!png && lacksLook(clip, *look, bucket)) {
        if (!look->caption.empty()) drawCaption(clip, *look, m, alpha);
        return;
    }
    const Raster& r = cache_.look(look, clip.library(), bucket, png, [&] {
        if (!png) return LookPainter::paint(*look, bucketScale(bucket));
        const Surface& image = pngFrame(clip, *look, png);
        return image ? LookPainter::paint(*look, bucketScale(bucket), image.get()) : Raster{};
    });
    blit(r, m, alpha);
    if (!look->caption.empty()) drawCaption(clip, *look, m, alpha);
}

namespace {

// Where a caption raster is blitted for a drawn box (device pixels, `scale` per unit, the stage
// `width` by `height`): centred under the box; above it where under would leave the stage's bottom, and
// moved in from the left or right edge, so that every caption is read whole. A box wholly off the stage
// (a clip parked there) keeps its caption with it.
Point captionOrigin(const Rect& box, const Raster& r, double scale, double width, double height) {
    const double w = r.surface.width() * scale / r.scale, h = r.surface.height() * scale / r.scale;
    const double ox = r.originX * scale, oy = r.originY * scale;
    double x = std::round(box.x + box.width / 2), y = std::round(box.y + box.height + kCaptionGap * scale);
    if (!box.intersects({0, 0, width, height})) return {x, y}; // parked off the stage: it stays there
    if (y + oy + h > height) y = std::round(box.y - kCaptionGap * scale) - oy - h;
    if (x + ox < 0) x = -ox;
    if (x + ox + w > width) x = width - w - ox;
    return {x, y};
}

} // namespace

void Renderer::drawCaption(const MovieClip& clip, const Look& look, const Matrix& m, double alpha) {
    const std::string_view text = captionText(clip, look.caption, scratch_);
    if (text.empty()) return;
    const TextStyle style = captionStyle(look, baseBucket_);
    const double scale = bucketScale(baseBucket_);
    if (lacksText(text, style)) return;
    const Raster& r = cache_.text({text, style}, [&] { return TextPainter::paint(text, style, scale); });
    // Upright and unmirrored by the drawn box, whatever the clip's transform.
    const Point at = captionOrigin(m.apply(look.box), r, scale, WIDTH * scale, HEIGHT * scale);
    blit(r, {scale, 0, 0, scale, at.x, at.y}, alpha);
}

Rect Renderer::captionBounds(const MovieClip& clip) {
    const Look* look = clip.look();
    if (!look || !look->paint || look->caption.empty()) return {};
    std::string scratch;
    const std::string_view text = captionText(clip, look->caption, scratch);
    if (text.empty()) return {};
    const TextStyle style{0, 0, look->captionSize, look->captionColor, TextAlign::Center, false, true, 0};
    // Checks that read every frame ask for the same captions over and over: each pill is set once.
    static std::mutex lock;
    static std::map<std::pair<std::string, double>, Raster> pills;
    const std::lock_guard<std::mutex> hold(lock);
    auto [it, fresh] = pills.try_emplace({std::string(text), look->captionSize});
    if (fresh) it->second = TextPainter::paint(text, style, 1);
    const Raster& r = it->second;
    const Point at = captionOrigin(clip.concatenatedMatrix().apply(look->box), r, 1, WIDTH, HEIGHT);
    return {at.x + r.originX, at.y + r.originY, r.surface.width() / r.scale, r.surface.height() / r.scale};
}

std::string_view Renderer::captionText(const MovieClip& clip, const std::string& caption, std::string& out) {
    if (caption.find('{') == std::string::npos) return caption;
    out.clear();
    for (std::size_t i = 0; i < caption.size();) {
        const std::string_view rest = std::string_view(caption).substr(i);
        if (rest.starts_with("{name}")) {
            out += clip.name;
            i += 6;
        } else if (rest.starts_with("{label}")) {
            out += clip.currentLabel();
            i += 7;
        } else if (rest.starts_with("{frame}")) {
            char digits[16];
            const auto end = std::to_chars(digits, digits + sizeof digits, clip.currentFrame()).ptr;
            out.append(digits, end);
            i += 7;
        } else {
            out += caption[i++];
        }
    }
    return out;
}

void Renderer::drawText(const TextField& field, const Matrix& m, double alpha) {
    if (debugHitBoxes) outlines_.push_back({m, field.ownBounds(), false, {0, 170, 220, 255}});
    const std::string& text = field.text;
    if (text.empty() || degenerate(m)) return;
    const int bucket = scaleBucket(matrixScale(m));
    const TextStyle style{
        field.boxWidth, field.boxHeight, field.size, field.textColor, textAlign(field.align.get()),
        field.bold,     false,           bucket};
    if (lookingAhead_) noteNextCount(field, text, style);
    if (lacksText(text, style)) return;
    const Raster& r =
        cache_.text({text, style}, [&] { return TextPainter::paint(text, style, bucketScale(bucket)); });
    blit(r, m, alpha);
}

// A clock or a score that moved since the last prepare is made ready at its next count.
void Renderer::noteNextCount(const TextField& field, const std::string& text, const TextStyle& style) {
    std::string& shown = shownTexts_[&field]; // the address only names the field: it is never followed
    if (shown == text) return;
    if (const std::optional<std::string> next = nextCount(shown, text)) lacksText(*next, style);
    shown = text;
    if (shownTexts_.size() > cache_.limits().entries) shownTexts_.clear();
}

void Renderer::drawBitmap(const Bitmap& bitmap, const Matrix& m, double alpha) {
    const BitmapData* data = bitmap.bitmapData.get();
    if (!data || data->width() <= 0 || data->height() <= 0 || degenerate(m)) return;
    if (data->pixels().size() < std::size_t(data->width()) * data->height()) return;
    Raster r;
    r.surface = Surface::adopt(cairo_image_surface_create_for_data(
        // Only read from: the const view does not mark the pixels changed.
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(data->pixels().data())),
        CAIRO_FORMAT_ARGB32, data->width(), data->height(), data->width() * 4));
    blit(r, m, alpha, false, pixelDigest(*data));
}

void Renderer::blit(const Raster& r, const Matrix& m, double alpha, bool logged, std::uint64_t content) {
    if (!r.surface) return;
    DrawOp op;
    op.surface = r.surface;
    op.content = content;
    op.matrix = m * r.pixelToLocal();
    op.alpha = alpha;
    const Rect pixels{0, 0, double(r.surface.width()), double(r.surface.height())};
    if (translationOnly(op.matrix)) {
        // Whole-pixel placement keeps the cached pixels sharp and takes pixman's plain copy path.
        op.matrix.tx = std::round(op.matrix.tx);
        op.matrix.ty = std::round(op.matrix.ty);
        op.bounds = op.matrix.apply(pixels);
    } else {
        op.smooth = true;
        // Resampling spreads a pixel, and past the raster's edge by half a raster pixel: several device
        // pixels where it is scaled up. So a raster pixel all round, placed, and a device pixel more.
        const Rect area = op.matrix.apply({-1, -1, pixels.width + 2, pixels.height + 2});
        op.bounds = {area.x - 1, area.y - 1, area.width + 2, area.height + 2};
    }
    ++stats_.blits;
    if (log_ && logged) log_->push_back({r.surface, op.matrix, alpha});
    ops_->push_back(std::move(op));
}

void Renderer::paintBlit(cairo_t* cr, const DrawOp& op, FrameStats& stats) {
    if (!op.smooth) {
        cairo_set_source_surface(cr, op.surface.get(), op.matrix.tx, op.matrix.ty);
        paintSource(cr, op.alpha);
    } else {
        const cairo_matrix_t cm = toCairo(op.matrix);
        cairo_set_matrix(cr, &cm);
        cairo_set_source_surface(cr, op.surface.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        paintSource(cr, op.alpha);
        cairo_identity_matrix(cr);
    }
    ++stats.painted;
}

const Surface& Renderer::pngFrame(const MovieClip& clip, const Look& look, int frame) {
    const std::string& path = look.pngFrames[frame - 1];
    return cache_.image(path, [&] {
        namespace fs = std::filesystem;
        fs::path file = path;
        std::error_code ec;
        if (file.is_relative() && !fs::exists(file, ec) && clip.library())
            file = fs::path(clip.library()->file).parent_path() / file;
        const std::string what = "cannot load PNG frame \"" + file.string() + "\" of " + clip.path() + ": ";
        // Checked and decoded through one opened file: the name is not opened a second time, the bounds
        // the load checked hold the size the file gives now, and what is decoded has that size.
        RegularFile png;
        PngSize size;
        std::string problem = png.open(file.string()) ? pngProblem(png, &size) : "cannot read the file";
        if (problem.empty()) problem = decoded_.admit(clip.library(), path, size.decodedBytes());
        if (!problem.empty()) {
            reportProblem(what + problem);
            return Surface{};
        }
        Surface s = decodeCheckedPng(png, size);
        if (cairo_surface_status(s.get()) == CAIRO_STATUS_SUCCESS) return s;
        reportProblem(what + cairo_status_to_string(cairo_surface_status(s.get())));
        return Surface{};
    });
}

void Renderer::outlineHitShape(const MovieClip& clip, const Matrix& m) {
    const Symbol* symbol = clip.symbol();
    if (!symbol) return;
    const bool box = symbol->hit.kind == HitKind::Box;
    const Rect rect = box ? clip.ownBounds() : symbol->hit.rect;
    if (rect.empty()) return;
    const Color color = clip.mouseEnabled ? Color{255, 0, 200, 255} : Color{120, 120, 120, 255};
    outlines_.push_back({m, rect, symbol->hit.kind == HitKind::Ellipse, color});
}

void Renderer::drawOutlines(cairo_t* cr) {
    cairo_save(cr);
    cairo_reset_clip(cr);
    cairo_set_line_width(cr, 2); // two pixels wide, so an outline on a pixel edge shows in full colour
    for (const HitOutline& h : outlines_) {
        const cairo_matrix_t cm = toCairo(h.matrix);
        cairo_set_matrix(cr, &cm);
        if (h.ellipse)
            ellipsePath(cr, h.rect);
        else
            cairo_rectangle(cr, h.rect.x, h.rect.y, h.rect.width, h.rect.height);
        cairo_identity_matrix(cr);
        setSourceColor(cr, h.color);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

} // namespace rt
