#pragma once
// Draws a display subtree with Cairo: transforms (mirrored scales too), alpha multiplied down the tree,
// visibility, scroll clips, glow, text fields, bitmaps and clip looks with their captions. Looks and
// text are rasterised once per scale step and cached, so a steady frame is a run of blits. A frame is
// first recorded as drawing steps and compared with the last one: only the areas that changed are
// repainted, clipped, into the kept frame, and a frame where nothing changed paints nothing.

#include "render/DamageRegion.hpp"
#include "render/DecodedPngs.hpp"
#include "render/DrawOp.hpp"
#include "render/LookPreparer.hpp"
#include "render/RasterCache.hpp"
#include "render/RasterPool.hpp"
#include "render/ReachableLooks.hpp"
#include "render/Surface.hpp"
#include "runtime/DisplayObject.hpp"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

class Bitmap;
class MovieClip;
struct ComingScreen;
class TextField;

class Renderer {
public:
    static constexpr int WIDTH = 800, HEIGHT = 480;

    explicit Renderer(int width = WIDTH, int height = HEIGHT, CacheLimits limits = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws `root` as the top of the display list over the `background` colour: its own transform,
    // alpha, visibility, scroll clip and filters apply. Repaints only what changed since the last
    // frame; false when nothing did (the frame is untouched).
    bool render(const DisplayObject& root);
    // The next frame is painted whole (after the surface was drawn on by someone else, say).
    void repaintAll() { fullNext_ = true; }
    // Prepares the library's emoji and fixed captions on a worker thread, ready for their first frame.
    void prepareLooks(const LibraryPtr& library);
    // The library's looks are the last rasters to go when the cache is full (a screen shown again and
    // again, such as a menu every visit returns to: it comes back from the cache).
    void keepLooksLongest(const LibraryPtr& library) { cache_.keepLongest(library); }
    // Makes every raster `root` would need if it were drawn now, side by side on worker threads, so that
    // a screen built outside a frame (a module's first screen, say) shows from the cache; and the look
    // each playing clip moves on to in the next tick, where it has another. Paints nothing.
    void prepare(const DisplayObject& root);
    // Draws `root` over what `cr` holds, in the root's own coordinates mapped by `base`: the root's own
    // transform, alpha, visibility and filters do not apply (its scroll clip does), as for BitmapData::draw.
    void drawInto(cairo_t* cr, const DisplayObject& root, const Matrix& base = {});

    // The frame: premultiplied ARGB32.
    const Surface& surface() const { return target_; }
    int width() const { return target_.width(); }
    int height() const { return target_.height(); }

    Color background{255, 255, 255, 255};
    // Outlines every clip's hit shape (magenta where it takes input, grey where not) and text field boxes.
    bool debugHitBoxes = false;

    // Where the clip's caption lands on the stage at scale 1, as drawn; empty when it draws none.
    static Rect captionBounds(const MovieClip& clip);
    // The area a glowing object draws in, drawn by `m` (its halo and its captions included only as far as
    // this reaches: a caption wider than the object's bounds is cut at their sides); empty for an object
    // with no bounds.
    static Rect glowArea(const DisplayObject& o, const Matrix& m);
    // The caption with its placeholders filled, in `scratch` where it has any.
    static std::string_view captionText(const MovieClip& clip, const std::string& caption,
                                        std::string& scratch);

    struct FrameStats {
        int blits = 0;          // surfaces in the frame
        int rasterised = 0;     // rasters made because the cache lacked them
        int painted = 0;        // surfaces painted into the damage
        long damagedPixels = 0; // pixels repainted; 0 when nothing changed
        int halos = 0;          // glowing groups composed afresh (not laid from the kept ones)
    };
    const FrameStats& lastFrame() const { return stats_; }
    // What the last painted frame repainted (whole pixels).
    const DamageRegion& lastDamage() const { return damage_; }
    const RasterCache& cache() const { return cache_; }
    void clearCache() { cache_.clear(); }

    // Every cached raster painted while a log is set is appended to it with its device matrix and alpha
    // (bitmaps are not: their pixels belong to their BitmapData). For comparing against bare painting.
    struct Blit {
        Surface surface;
        Matrix matrix;
        double alpha = 1;
    };
    void setBlitLog(std::vector<Blit>* log) { log_ = log; }

private:
    struct HitOutline {
        Matrix matrix;
        Rect rect;
        bool ellipse = false;
        Color color;
    };

    // A raster the frame lacks, made on the pool before the frame is recorded again.
    struct Missing {
        const Look* look = nullptr; // a look, or null for text
        LibraryPtr owner;
        int bucket = 0;
        std::string text;
        TextStyle style;
        Raster raster;
    };

    void begin(const Matrix& base);
    void takePrepared();
    bool findMissing(const DisplayObject& root, const Matrix& base);
    void record(const DisplayObject& root, const Matrix& base);
    bool lacksLook(const MovieClip& clip, const Look& look, int bucket);
    void noteNextLook(const MovieClip& clip, const Look& shown, int bucket);
    void noteReachable(const MovieClip& clip, const Matrix& m);
    void noteComingScreen(const ComingScreen& coming, const Matrix& m);
    void wantCaption(std::vector<Missing>& wanted, const Look& look) const;
    static void wantField(std::vector<Missing>& wanted, const TextFieldDef& field, int bucket);
    void noteHidden(const DisplayObject& o, const Matrix& m);
    void chooseAhead(bool recorded);
    bool lacksText(std::string_view text, const TextStyle& style);
    void makeMissing();
    void prepareHalos(const DisplayObject& root, const Matrix& base, bool recordAgain);
    void end();
    void drawObject(const DisplayObject& o, const Matrix& m, double alpha, bool withFilters);
    void drawClipped(const DisplayObject& o, const Matrix& m, double alpha);
    void drawContent(const DisplayObject& o, const Matrix& m, double alpha);
    void drawGlowing(const DisplayObject& o, const Matrix& m, double alpha);
    void drawLook(const MovieClip& clip, const Matrix& m, double alpha);
    void drawCaption(const MovieClip& clip, const Look& look, const Matrix& m, double alpha);
    void drawText(const TextField& field, const Matrix& m, double alpha);
    void noteNextCount(const TextField& field, const std::string& text, const TextStyle& style);
    void drawBitmap(const Bitmap& bitmap, const Matrix& m, double alpha);
    void blit(const Raster& r, const Matrix& m, double alpha, bool logged = true, std::uint64_t content = 0);
    // A glowing group the frame's painting composes apart and keeps: its steps [begin, end) and the
    // device pixels it covers.
    struct KeptGlow {
        std::size_t begin = 0, end = 0;
        Rect area;
    };
    // Glowing groups as last composed: their steps, the device pixels they cover and the picture.
    struct Halo {
        Rect area;
        DrawOps ops;
        Surface surface;
        std::uint64_t used = 0;
    };
    // Paints ops[from, to), only what touches `damage` when given; the groups of `kept` are laid from
    // their kept halos (in the frame's own painting, where the clip is the frame's or the damage's).
    // Counts what it paints into `stats`; with no `kept`, it touches nothing else of the renderer.
    void replay(cairo_t* cr, const DrawOps& ops, std::size_t from, std::size_t to, const DamageRegion* damage,
                const std::vector<KeptGlow>* kept, FrameStats& stats);
    static std::vector<KeptGlow> keptGlows(const DrawOps& ops, const DamageRegion& damage);
    Halo composeHalo(const DrawOps& ops, const KeptGlow& glow, FrameStats& stats);
    Halo* keptHalo(const DrawOps& ops, const KeptGlow& glow, Point* moved = nullptr);
    void composeHalos(const DrawOps& ops, const std::vector<KeptGlow>& kept);
    void paintKeptGlow(cairo_t* cr, const DrawOps& ops, const KeptGlow& glow);
    void dropUnusedHalos();
    static void stampHalo(cairo_t* cr, cairo_pattern_t* drawing, const DrawOp& glow);
    void paintBlit(cairo_t* cr, const DrawOp& op, FrameStats& stats);
    void paintGlow(cairo_t* cr, const DrawOp& glow, FrameStats& stats);
    void outlineHitShape(const MovieClip& clip, const Matrix& m);
    void drawOutlines(cairo_t* cr);
    const Surface& pngFrame(const MovieClip& clip, const Look& look, int frame);

    Surface target_;
    cairo_t* targetCr_ = nullptr;
    DrawOps* ops_ = nullptr; // the steps being recorded
    DrawOps frame_, last_;   // this frame's steps and the last painted frame's
    DamageRegion damage_;
    std::unique_ptr<LookPreparer> preparer_;
    // Looks the stage's timelines can come to show, noted by the last prepare (near first), a few made
    // in each gap; when each of them was made (in paints).
    std::vector<Missing> wantedNear_, wantedFar_;
    std::vector<Missing>
        pending_; // what the last recording noted, in order, from pendingAt_ not looked at yet
    std::size_t pendingAt_ = 0;
    std::size_t madeStill_ = 0; // bytes the gaps of unchanged frames made ahead since the last recording
    std::set<std::pair<const Symbol*, int>> notedSymbols_; // noted by it, with their scale steps
    std::unordered_map<LookKey, std::uint64_t, LookKeyHash> madeAhead_;
    std::unordered_map<const TextField*, std::string> shownTexts_; // by the last prepare that saw each
    ReachableLooks reachable_;
    std::unique_ptr<RasterPool> pool_;
    std::vector<Halo> halos_;
    std::uint64_t paints_ = 0;
    std::vector<Missing> missing_;
    bool collecting_ = false;   // recording only to find what the cache lacks
    bool lookingAhead_ = false; // while collecting for prepare: playing clips' next looks count too
    bool fullNext_ = true;
    const DisplayObject* recordedRoot_ = nullptr; // the stage last recorded, at this count of its changes
    std::uint64_t recordedChanges_ = 0;
    const DisplayObject* preparedRoot_ = nullptr; // the stage last prepared ahead, at this count of changes
    std::uint64_t preparedChanges_ = 0;
    Color paintedBackground_;
    RasterCache cache_;
    DecodedPngs decoded_; // the PNG frames decoded, held to their library's bound
    FrameStats stats_;
    std::uint64_t madeBefore_ = 0;
    int baseBucket_ = 0;  // scale step of the base transform, for captions
    std::string scratch_; // caption text with its placeholders filled
    std::vector<HitOutline> outlines_;
    std::vector<Blit>* log_ = nullptr;
};

} // namespace rt
