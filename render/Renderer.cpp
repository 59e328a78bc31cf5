#include "render/Renderer.hpp"

#include "render/LookPainter.hpp"
#include "render/Paths.hpp"
#include "render/TextPainter.hpp"
#include "runtime/Bitmap.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/TextField.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

namespace rt {

namespace {

constexpr double kInvisibleAlpha = 1.0 / 512; // below one step of 8-bit alpha
constexpr double kCaptionGap = 2;             // between a box's bottom and its caption
constexpr double kCaptionRoom = 32;           // how far a caption may hang below its box
constexpr double kEpsilon = 1e-9;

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

void Renderer::render(const DisplayObject& root) {
    cairo_t* cr = targetCr_;
    cairo_reset_clip(cr);
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    setSourceColor(cr, background);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);

    const Matrix base = root.localMatrix();
    begin(cr, base);
    if (root.visible && root.alpha > kInvisibleAlpha) drawObject(root, base, std::fmin(root.alpha, 1), true);
    end();
    cairo_surface_flush(target_.get());
}

void Renderer::drawInto(cairo_t* cr, const DisplayObject& root, const Matrix& base) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    begin(cr, base);
    drawObject(root, base, 1, false);
    end();
    cairo_restore(cr);
}

void Renderer::begin(cairo_t* cr, const Matrix& base) {
    cr_ = cr;
    cache_.nextFrame();
    stats_ = {};
    madeBefore_ = cache_.made();
    baseBucket_ = scaleBucket(matrixScale(base));
    outlines_.clear();
}

void Renderer::end() {
    if (debugHitBoxes) drawOutlines();
    stats_.rasterised = static_cast<int>(cache_.made() - madeBefore_);
    cr_ = nullptr;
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
    cairo_save(cr_);
    const cairo_matrix_t cm = toCairo(m);
    cairo_set_matrix(cr_, &cm);
    cairo_rectangle(cr_, r.x, r.y, r.width, r.height);
    cairo_identity_matrix(cr_);
    cairo_clip(cr_);
    drawContent(o, m, alpha);
    cairo_restore(cr_);
}

void Renderer::drawContent(const DisplayObject& o, const Matrix& m, double alpha) {
    if (const MovieClip* clip = clipOf(o))
        drawLook(*clip, m, alpha);
    else if (const TextField* field = textOf(o))
        drawText(*field, m, alpha);
    else if (auto* bitmap = dynamic_cast<const Bitmap*>(&o))
        drawBitmap(*bitmap, m, alpha);

    const DisplayObjectContainer* c = o.asContainer();
    if (!c) return;
    for (const DisplayObjectPtr& child : c->children()) {
        if (!child || !child->visible) continue;
        const double a = alpha * std::fmin(child->alpha, 1);
        if (a <= kInvisibleAlpha) continue;
        drawObject(*child, m * child->localMatrix(), a, true);
    }
}

// A soft halo: the object's drawing is set aside as a group, its alpha stamped in the glow colour around
// two rings of offsets, and the drawing painted over it.
void Renderer::drawGlowing(const DisplayObject& o, const Matrix& m, double alpha) {
    double reach = 0;
    for (const GlowFilter& g : o.filters)
        reach = std::fmax(reach, std::fmax(g.blurX, g.blurY));
    cairo_save(cr_);
    // The group only needs the object's area and its halo (captions hang below the box).
    if (Rect area = m.apply(o.getBounds(&o)); !area.empty()) {
        cairo_rectangle(cr_, std::floor(area.x - reach) - 2, std::floor(area.y - reach) - 2,
                        std::ceil(area.width + 2 * reach) + 5,
                        std::ceil(area.height + 2 * reach) + 5 + kCaptionRoom);
        cairo_clip(cr_);
    }
    cairo_push_group(cr_);
    drawClipped(o, m, 1);
    cairo_pattern_t* drawing = cairo_pop_group(cr_);

    cairo_matrix_t home;
    cairo_pattern_get_matrix(drawing, &home);
    for (const GlowFilter& g : o.filters) {
        const double stampAlpha = std::fmin(1, g.alpha * std::fmax(g.strength, 0) / 4);
        if (stampAlpha <= 0) continue;
        setSourceColor(cr_, g.color, stampAlpha * alpha);
        for (double ring : {0.5, 1.0}) {
            for (int k = 0; k < 8; ++k) {
                const double angle = k * M_PI / 4;
                cairo_matrix_t shift, shifted;
                cairo_matrix_init_translate(&shift, -std::cos(angle) * g.blurX / 2 * ring,
                                            -std::sin(angle) * g.blurY / 2 * ring);
                cairo_matrix_multiply(&shifted, &shift, &home);
                cairo_pattern_set_matrix(drawing, &shifted);
                cairo_mask(cr_, drawing);
            }
        }
    }
    cairo_pattern_set_matrix(drawing, &home);
    cairo_set_source(cr_, drawing);
    paintSource(cr_, alpha);
    cairo_pattern_destroy(drawing);
    cairo_restore(cr_);
    ++stats_.blits;
}

void Renderer::drawLook(const MovieClip& clip, const Matrix& m, double alpha) {
    if (debugHitBoxes) outlineHitShape(clip, m);
    const Look* look = clip.look();
    if (!look || !look->paint || degenerate(m)) return;

    const int png = look->pngFrames.empty()
                        ? 0
                        : std::clamp(clip.currentFrame(), 1, static_cast<int>(look->pngFrames.size()));
    const int bucket = scaleBucket(matrixScale(m));
    const Raster& r = cache_.look(look, clip.library(), bucket, png, [&] {
        if (!png) return LookPainter::paint(*look, bucketScale(bucket));
        const Surface& image = pngFrame(clip, *look, png);
        return image ? LookPainter::paint(*look, bucketScale(bucket), image.get()) : Raster{};
    });
    blit(r, m, alpha);
    if (!look->caption.empty()) drawCaption(clip, *look, m, alpha);
}

void Renderer::drawCaption(const MovieClip& clip, const Look& look, const Matrix& m, double alpha) {
    const std::string_view text = captionText(clip, look.caption);
    if (text.empty()) return;
    const TextStyle style{0,     0,    look.captionSize, look.captionColor, TextAlign::Center,
                          false, true, baseBucket_};
    const double scale = bucketScale(baseBucket_);
    const Raster& r = cache_.text({text, style}, [&] { return TextPainter::paint(text, style, scale); });
    // Upright and unmirrored under the drawn box, whatever the clip's transform.
    const Rect box = m.apply(look.box);
    blit(r,
         {scale, 0, 0, scale, std::round(box.x + box.width / 2),
          std::round(box.y + box.height + kCaptionGap * scale)},
         alpha);
}

std::string_view Renderer::captionText(const MovieClip& clip, const std::string& caption) {
    if (caption.find('{') == std::string::npos) return caption;
    scratch_.clear();
    for (std::size_t i = 0; i < caption.size();) {
        const std::string_view rest = std::string_view(caption).substr(i);
        if (rest.starts_with("{name}")) {
            scratch_ += clip.name;
            i += 6;
        } else if (rest.starts_with("{label}")) {
            scratch_ += clip.currentLabel();
            i += 7;
        } else if (rest.starts_with("{frame}")) {
            char digits[16];
            const auto end = std::to_chars(digits, digits + sizeof digits, clip.currentFrame()).ptr;
            scratch_.append(digits, end);
            i += 7;
        } else {
            scratch_ += caption[i++];
        }
    }
    return scratch_;
}

void Renderer::drawText(const TextField& field, const Matrix& m, double alpha) {
    if (debugHitBoxes) outlines_.push_back({m, field.ownBounds(), false, {0, 170, 220, 255}});
    if (field.text.empty() || degenerate(m)) return;
    const int bucket = scaleBucket(matrixScale(m));
    const TextStyle style{field.boxWidth,         field.boxHeight, field.size, field.textColor,
                          textAlign(field.align), field.bold,      false,      bucket};
    const Raster& r = cache_.text({field.text, style},
                                  [&] { return TextPainter::paint(field.text, style, bucketScale(bucket)); });
    blit(r, m, alpha);
}

void Renderer::drawBitmap(const Bitmap& bitmap, const Matrix& m, double alpha) {
    BitmapData* data = bitmap.bitmapData.get();
    if (!data || data->width() <= 0 || data->height() <= 0 || degenerate(m)) return;
    if (data->pixels().size() < std::size_t(data->width()) * data->height()) return;
    Raster r;
    r.surface = Surface::adopt(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(data->pixels().data()), CAIRO_FORMAT_ARGB32, data->width(),
        data->height(), data->width() * 4));
    blit(r, m, alpha, false);
}

void Renderer::blit(const Raster& r, const Matrix& m, double alpha, bool logged) {
    if (!r.surface) return;
    const Matrix d = m * r.pixelToLocal();
    if (translationOnly(d)) {
        // Whole-pixel placement keeps the cached pixels sharp and takes pixman's plain copy path.
        cairo_set_source_surface(cr_, r.surface.get(), std::round(d.tx), std::round(d.ty));
        paintSource(cr_, alpha);
    } else {
        const cairo_matrix_t cm = toCairo(d);
        cairo_set_matrix(cr_, &cm);
        cairo_set_source_surface(cr_, r.surface.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BILINEAR);
        paintSource(cr_, alpha);
        cairo_identity_matrix(cr_);
    }
    ++stats_.blits;
    if (log_ && logged) log_->push_back({r.surface, d, alpha});
}

const Surface& Renderer::pngFrame(const MovieClip& clip, const Look& look, int frame) {
    const std::string& path = look.pngFrames[frame - 1];
    return cache_.image(path, [&] {
        namespace fs = std::filesystem;
        fs::path file = path;
        std::error_code ec;
        if (file.is_relative() && !fs::exists(file, ec) && clip.library())
            file = fs::path(clip.library()->file).parent_path() / file;
        Surface s = Surface::adopt(cairo_image_surface_create_from_png(file.c_str()));
        if (cairo_surface_status(s.get()) == CAIRO_STATUS_SUCCESS) return s;
        reportProblem("cannot load PNG frame \"" + file.string() + "\" of " + clip.path() + ": " +
                      cairo_status_to_string(cairo_surface_status(s.get())));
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

void Renderer::drawOutlines() {
    cairo_save(cr_);
    cairo_reset_clip(cr_);
    cairo_set_line_width(cr_, 2); // two pixels wide, so an outline on a pixel edge shows in full colour
    for (const HitOutline& h : outlines_) {
        const cairo_matrix_t cm = toCairo(h.matrix);
        cairo_set_matrix(cr_, &cm);
        if (h.ellipse)
            ellipsePath(cr_, h.rect);
        else
            cairo_rectangle(cr_, h.rect.x, h.rect.y, h.rect.width, h.rect.height);
        cairo_identity_matrix(cr_);
        setSourceColor(cr_, h.color);
        cairo_stroke(cr_);
    }
    cairo_restore(cr_);
}

} // namespace rt
