// Pixel checks of the renderer on scenes built in code: shapes, emoji, captions, text, alpha,
// visibility, transforms, clipping, glow, PNG art, caching and drawing into bitmaps.

#include "render/CheckedPng.hpp"
#include "render/DamageRegion.hpp"
#include "render/LookPainter.hpp"
#include "render/RasterCache.hpp"
#include "render/RasterPool.hpp"
#include "render/Renderer.hpp"
#include "render/Snapshot.hpp"
#include "render/TextPainter.hpp"
#include "runtime/Bitmap.hpp"
#include "runtime/ClassSpace.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/Stage.hpp"
#include "runtime/TextField.hpp"
#include "runtime/library/LibraryLoader.hpp"
#include "runtime/library/RegularFile.hpp"
#include "tests/support/ScratchFolder.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

using namespace rt;

namespace {

struct Rgb {
    int r, g, b;
};

constexpr Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

Look shapeLook(ShapeKind shape, Color fill, Rect box) {
    Look l;
    l.shape = shape;
    l.fill = fill;
    l.box = box;
    return l;
}

Symbol symbolWith(const std::string& name, Look look, int frames = 1) {
    Symbol s;
    s.name = name;
    s.frames = frames;
    s.look = std::move(look);
    s.hasLook = true;
    s.autoPlay = false;
    return s;
}

// A small library: plain shapes, an emoji with captions, a zone and PNG art.
std::shared_ptr<Library> makeLibrary(const std::filesystem::path& dir) {
    auto lib = std::make_shared<Library>();
    lib->module = "RenderTest";
    lib->file = (dir / "library.json").string();
    auto add = [&](Symbol s) { lib->symbols[s.name] = std::move(s); };
    add(symbolWith("square", shapeLook(ShapeKind::Rect, kRed, {-20, -20, 40, 40})));
    add(symbolWith("rounded", shapeLook(ShapeKind::RoundRect, kRed, {-20, -20, 40, 40})));
    add(symbolWith("oval", shapeLook(ShapeKind::Ellipse, kRed, {-20, -20, 40, 40})));
    add(symbolWith("blueSquare", shapeLook(ShapeKind::Rect, kBlue, {-10, -10, 20, 20})));
    // Drawn right of its origin only, so mirroring shows.
    add(symbolWith("flag", shapeLook(ShapeKind::Rect, kRed, {0, 0, 40, 20})));
    Look framed = shapeLook(ShapeKind::Rect, kRed, {-20, -20, 40, 40});
    framed.stroke = kBlue;
    framed.strokeWidth = 4;
    add(symbolWith("framed", framed));
    Look bubble = framed; // a speech bubble whose tail points down and left, out of its box
    bubble.shape = ShapeKind::Ellipse;
    bubble.tail = Point{-40, 60};
    add(symbolWith("bubble", bubble));
    Look zone = shapeLook(ShapeKind::Rect, kRed, {-40, -40, 80, 80});
    zone.paint = false;
    zone.caption = "zone";
    add(symbolWith("zone", zone));

    Look face;
    face.emoji = "\U0001F600";
    face.box = {-40, -40, 80, 80};
    add(symbolWith("face", face));
    Symbol captioned = symbolWith("captioned", face, 3);
    captioned.look.caption = "{name}/{label}/{frame}";
    captioned.labels = {{"open", 2}};
    add(captioned);
    Look literal = face;
    literal.caption = "baby/open/2";
    add(symbolWith("literal", literal));

    Look art = shapeLook(ShapeKind::None, kRed, {-10, -10, 20, 20});
    art.pngFrames = {"red.png", "blue.png"};
    add(symbolWith("art", art, 3));
    Look missing = art;
    missing.pngFrames = {"nowhere.png"};
    add(symbolWith("missingArt", missing));
    return lib;
}

void writeSolidPng(const std::filesystem::path& file, Color c, int width = 4, int height = 4) {
    Surface s = Surface::image(width, height);
    cairo_t* cr = cairo_create(s.get());
    cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(s.get(), file.c_str()), CAIRO_STATUS_SUCCESS);
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Stage::reset();
        writeSolidPng(dir_ / "red.png", kRed);
        writeSolidPng(dir_ / "blue.png", kBlue);
        library_ = makeLibrary(dir_);
        previous_ = setProblemHandler([this](const std::string& m) { problems_.push_back(m); });
    }
    void TearDown() override {
        EXPECT_TRUE(problems_.empty()) << (problems_.empty() ? "" : problems_.front());
        setProblemHandler(previous_);
        Stage::reset();
    }

    MovieClipPtr clip(const std::string& symbol, double x, double y,
                      DisplayObjectContainer* parent = nullptr) {
        auto c = createClip<MovieClip>(symbol, library_);
        c->x = x, c->y = y;
        (parent ? parent : &Stage::current())->addChild(c);
        return c;
    }
    std::shared_ptr<TextField> text(const std::string& s, double x, double y, double w, double h) {
        auto t = std::make_shared<TextField>();
        t->text = s, t->x = x, t->y = y, t->boxWidth = w, t->boxHeight = h;
        t->textColor = kBlue;
        Stage::current().addChild(t);
        return t;
    }
    void render() { renderer_.render(Stage::current()); }
    // Renders a frame that the gap before it prepared: it only blits, and shows what drawing it from
    // nothing shows.
    void renderPrepared(int frame) {
        render();
        EXPECT_EQ(renderer_.lastFrame().rasterised, 0) << "frame " << frame;
        Renderer fresh;
        fresh.render(Stage::current());
        EXPECT_EQ(pixels(renderer_), pixels(fresh)) << "frame " << frame;
    }
    static std::vector<std::uint32_t> pixels(const Renderer& r) {
        std::vector<std::uint32_t> all(std::size_t(r.width()) * r.height());
        cairo_surface_flush(r.surface().get());
        std::memcpy(all.data(), cairo_image_surface_get_data(r.surface().get()), all.size() * 4);
        return all;
    }
    Rgb at(int x, int y) const { return at(renderer_.surface().get(), x, y); }
    static Rgb at(cairo_surface_t* s, int x, int y) {
        const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
        return {int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)};
    }
    static bool isWhite(Rgb c) { return c.r > 250 && c.g > 250 && c.b > 250; }
    static bool isDark(Rgb c) { return c.r < 110 && c.g < 110 && c.b < 110; }
    // Pixels in [x0, x1) x [y0, y1) that satisfy `pred`.
    template <class Pred> int count(int x0, int y0, int x1, int y1, Pred pred) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += pred(at(x, y));
        return n;
    }
    // The pixels of [x0, x1) x [y0, y1) equal those `dx` to the right.
    void expectSameAsRightOf(int x0, int y0, int x1, int y1, int dx) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb l = at(x, y), r = at(x + dx, y);
                ASSERT_TRUE(l.r == r.r && l.g == r.g && l.b == r.b) << x << "," << y;
            }
    }
    int nonWhite(int x0, int y0, int x1, int y1) const {
        return count(x0, y0, x1, y1, [](Rgb c) { return !isWhite(c); });
    }

    const cwtest::ScratchFolder scratch_{"render"};
    const std::filesystem::path& dir_ = scratch_.path();
    std::shared_ptr<Library> library_;
    Renderer renderer_;
    std::vector<std::string> problems_;
    ProblemHandler previous_;
};

void expectColor(Rgb c, Color want, int tolerance, const std::string& where) {
    EXPECT_NEAR(c.r, want.r, tolerance) << where;
    EXPECT_NEAR(c.g, want.g, tolerance) << where;
    EXPECT_NEAR(c.b, want.b, tolerance) << where;
}

TEST_F(RenderTest, ShapesFillTheirBoxOnly) {
    struct Case {
        const char* symbol;
        Point inside;  // local point that must be red
        Point outside; // local point inside the box that must stay white
    };
    const Case cases[] = {
        {"square", {19, 19}, {0, 22}},
        {"rounded", {0, 0}, {-19.5, -19.5}},
        {"oval", {15, 0}, {-18, -18}},
    };
    for (const Case& c : cases) {
        Stage::reset();
        clip(c.symbol, 100, 100);
        render();
        expectColor(at(100 + int(c.inside.x), 100 + int(c.inside.y)), kRed, 2, c.symbol);
        EXPECT_TRUE(isWhite(at(100 + int(std::floor(c.outside.x)), 100 + int(std::floor(c.outside.y)))))
            << c.symbol;
        EXPECT_EQ(nonWhite(0, 0, 800, 75), 0) << c.symbol;
    }
}

TEST_F(RenderTest, StrokeOutlinesTheShape) {
    clip("framed", 100, 100);
    render();
    expectColor(at(80, 100), kBlue, 2, "stroke on the left edge");
    expectColor(at(100, 100), kRed, 2, "fill inside");
    EXPECT_TRUE(isWhite(at(76, 100)));
}

TEST_F(RenderTest, TailReachesOutOfTheBubbleToItsPointAsOneOutline) {
    clip("bubble", 100, 100);
    render();
    // The wedge's fill out of the box, towards the tail's tip; beside it and past the tip nothing.
    expectColor(at(100 - 28, 100 + 44), kRed, 40, "wedge near its tip");
    expectColor(at(100 - 12, 100 + 22), kRed, 40, "wedge where it leaves the bubble");
    EXPECT_TRUE(isWhite(at(100 + 10, 100 + 40)));
    EXPECT_TRUE(isWhite(at(100 - 46, 100 + 66)));
    // The bubble's outline stops where the wedge meets it: no blue line across the wedge's root.
    const int bluish =
        count(100 - 16, 100 + 14, 100 - 6, 100 + 20, [](Rgb c) { return c.b > 150 && c.r < 100; });
    EXPECT_LT(bluish, 6);
    expectColor(at(100 + 20, 100), kBlue, 2, "outline elsewhere");
}

TEST_F(RenderTest, EmojiIsColouredAndFitsItsBox) {
    clip("face", 400, 240);
    render();
    // The grinning face is yellow: plenty of warm, saturated pixels inside the box.
    EXPECT_GT(count(360, 200, 440, 280, [](Rgb c) { return c.r > 200 && c.g > 140 && c.b < 120; }), 1500);
    EXPECT_EQ(nonWhite(0, 0, 800, 199) + nonWhite(0, 281, 800, 480), 0);
    EXPECT_EQ(nonWhite(0, 199, 359, 281) + nonWhite(441, 199, 800, 281), 0);
}

TEST_F(RenderTest, CaptionFillsItsPlaceholdersUnderTheBox) {
    auto a = clip("captioned", 200, 200);
    a->name = "baby";
    a->gotoAndStop(2);
    auto b = clip("literal", 500, 200);
    render();
    // Dark text under the box, and the same pixels as the caption written out.
    const int dark = count(140, 242, 260, 270, isDark);
    EXPECT_GT(dark, 30);
    EXPECT_EQ(count(440, 242, 560, 270, isDark), dark);
    expectSameAsRightOf(140, 242, 260, 270, 300);
}

TEST_F(RenderTest, CaptionAtTheStagesEdgeMovesInToBeReadWhole) {
    clip("literal", 200, 450); // under its box the caption would leave the stage's bottom: it goes above
    clip("literal", 10, 200);  // centred under its box it would start left of the stage: it moves right
    render();
    EXPECT_GT(count(140, 380, 260, 410, isDark), 30);
    EXPECT_EQ(count(0, 242, 2, 270, isDark), 0);
    EXPECT_GT(count(0, 242, 120, 270, isDark), 30);
}

TEST_F(RenderTest, CaptionStaysUprightWhenTheClipIsMirrored) {
    auto a = clip("literal", 200, 200);
    auto b = clip("literal", 500, 200);
    b->scaleX = -1;
    render();
    expectSameAsRightOf(140, 242, 260, 270, 300);
}

TEST_F(RenderTest, TextFieldSitsInItsBoxWithItsAlignment) {
    struct Case {
        const char* align;
        int minX, maxX; // where the ink's middle must lie
    };
    const Case cases[] = {{"left", 100, 200}, {"center", 250, 350}, {"right", 400, 500}};
    for (const Case& c : cases) {
        Stage::reset();
        auto t = text("HELLO", 100, 100, 400, 30);
        t->align = c.align;
        render();
        long sum = 0, n = 0;
        for (int y = 100; y < 130; ++y)
            for (int x = 100; x < 500; ++x)
                if (Rgb p = at(x, y); p.b > p.r + 80) sum += x, ++n;
        ASSERT_GT(n, 40) << c.align;
        EXPECT_GE(sum / n, c.minX) << c.align;
        EXPECT_LE(sum / n, c.maxX) << c.align;
        EXPECT_EQ(nonWhite(0, 0, 800, 100) + nonWhite(0, 130, 800, 480), 0) << c.align;
    }
}

TEST_F(RenderTest, LongTextWrapsWithinTheBoxWidth) {
    text("one two three four five six seven eight nine ten", 100, 100, 120, 200);
    render();
    EXPECT_EQ(nonWhite(221, 0, 800, 480), 0);
    EXPECT_GT(nonWhite(100, 150, 220, 300), 20); // later lines
}

TEST_F(RenderTest, AlphaMultipliesDownAndHiddenSubtreesAreSkipped) {
    auto half = clip("square", 100, 100);
    half->alpha = 0.5;
    auto parent = clip("blueSquare", 300, 100);
    parent->alpha = 0.5;
    auto child = clip("square", 60, 0, parent.get());
    child->alpha = 0.5;
    auto hidden = clip("blueSquare", 500, 100);
    hidden->visible = false;
    clip("square", 0, 0, hidden.get());
    auto clear = clip("square", 600, 100);
    clear->alpha = 0;
    render();
    expectColor(at(100, 100), {255, 128, 128, 255}, 3, "alpha 0.5");
    expectColor(at(360, 100), {255, 191, 191, 255}, 3, "0.5 under 0.5");
    EXPECT_EQ(nonWhite(470, 60, 800, 140), 0);
}

TEST_F(RenderTest, TransformsMoveTheDrawing) {
    struct Case {
        const char* what;
        double scaleX, scaleY, rotation;
        Point red, white; // stage points, the flag's origin at (400, 240)
    };
    const Case cases[] = {
        {"plain", 1, 1, 0, {420, 250}, {380, 250}},    {"mirrored", -1, 1, 0, {380, 250}, {420, 250}},
        {"flipped", 1, -1, 0, {420, 230}, {420, 250}}, {"scaled", 2, 2, 0, {470, 270}, {390, 250}},
        {"rotated", 1, 1, 90, {390, 270}, {420, 250}},
    };
    for (const Case& c : cases) {
        Stage::reset();
        auto f = clip("flag", 400, 240);
        f->scaleX = c.scaleX, f->scaleY = c.scaleY, f->rotation = c.rotation;
        render();
        expectColor(at(int(c.red.x), int(c.red.y)), kRed, 2, c.what);
        EXPECT_TRUE(isWhite(at(int(c.white.x), int(c.white.y)))) << c.what;
    }
}

TEST_F(RenderTest, ScrollRectClipsTheSubtree) {
    auto holder = std::make_shared<Sprite>();
    holder->x = 100, holder->y = 100;
    holder->scrollRect = Rect{0, 0, 50, 50};
    Stage::current().addChild(holder);
    clip("square", 50, 50, holder.get()); // 30..70 locally
    render();
    expectColor(at(140, 140), kRed, 2, "inside the clip");
    EXPECT_TRUE(isWhite(at(155, 140)));
    EXPECT_TRUE(isWhite(at(140, 155)));
    EXPECT_EQ(nonWhite(150, 0, 800, 480) + nonWhite(0, 150, 150, 480), 0);
}

TEST_F(RenderTest, LookUnderChildrenAndChildrenBottomToTop) {
    auto parent = clip("square", 100, 100);
    clip("blueSquare", 0, 0, parent.get());
    clip("square", 200, 100);
    clip("blueSquare", 200, 100);
    auto top = clip("square", 200, 100);
    top->scaleX = top->scaleY = 0.25;
    render();
    expectColor(at(100, 100), kBlue, 2, "child over its parent's look");
    expectColor(at(200, 100), kRed, 2, "topmost sibling");
    expectColor(at(207, 100), kBlue, 2, "middle sibling");
}

TEST_F(RenderTest, GlowHaloSurroundsTheDrawing) {
    auto plain = clip("square", 100, 100);
    auto glowing = clip("square", 300, 100);
    GlowFilter glow;
    glow.color = {0, 200, 0, 255};
    glowing->filters = {glow};
    render();
    EXPECT_TRUE(isWhite(at(123, 100)));
    const Rgb halo = at(321, 100);
    EXPECT_GT(halo.g, halo.r + 60) << "green just outside the box";
    expectColor(at(300, 100), kRed, 2, "the drawing over its halo");
    EXPECT_TRUE(isWhite(at(340, 100)));
}

TEST_F(RenderTest, ZonesDrawNothingButShowInTheHitBoxOverlay) {
    clip("zone", 400, 240);
    render();
    EXPECT_EQ(nonWhite(0, 0, 800, 480), 0);
    renderer_.debugHitBoxes = true;
    render();
    const Rgb edge = at(360, 240);
    EXPECT_TRUE(edge.r > 200 && edge.g < 80 && edge.b > 150) << "magenta outline";
    EXPECT_EQ(nonWhite(362, 202, 438, 278), 0);
}

TEST_F(RenderTest, PngFramesFollowThePlayhead) {
    auto art = clip("art", 100, 100);
    render();
    expectColor(at(100, 100), kRed, 2, "frame 1");
    art->gotoAndStop(2);
    render();
    expectColor(at(100, 100), kBlue, 2, "frame 2");
    art->gotoAndStop(3);
    render();
    expectColor(at(100, 100), kBlue, 2, "past the last PNG: the last one");
}

TEST_F(RenderTest, MissingPngIsReportedOnceAndDrawsNothing) {
    clip("missingArt", 100, 100);
    render();
    render();
    EXPECT_EQ(nonWhite(0, 0, 800, 480), 0);
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_NE(problems_[0].find("nowhere.png"), std::string::npos) << problems_[0];
    problems_.clear();
}

// A PNG frame is looked at before it is decoded: a file that is no PNG says so, and one whose header gives
// more than 4096 pixels a side is refused before its pixels are allocated.
TEST_F(RenderTest, PngFramesThatAreNoPngOrTooLargeAreReportedUndecoded) {
    auto header = [](std::uint32_t w, std::uint32_t h) {
        std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (std::uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8)
                b += static_cast<char>((v >> shift) & 0xff);
        return b + std::string("\x08\x06\0\0\0", 5);
    };
    const std::pair<std::string, std::string> cases[] = {
        {"random bytes, not an image at all", "case0.png\" of stage.instance1: not a PNG file"},
        {"", "not a PNG file"},
        {header(20000, 20000), "20000 x 20000 pixels; at most 4096 x 4096"},
        {header(4097, 1), "4097 x 1 pixels; at most 4096 x 4096"},
    };
    int n = 0;
    for (const auto& [bytes, says] : cases) {
        const std::string file = "case" + std::to_string(n++) + ".png"; // each file is loaded once
        std::ofstream(dir_ / file, std::ios::binary) << bytes;
        auto library = makeLibrary(dir_);
        library->symbols["missingArt"].look.pngFrames = {file};
        library_ = library;
        clip("missingArt", 100, 100);
        render();
        ASSERT_EQ(problems_.size(), 1u) << says;
        EXPECT_NE(problems_[0].find(says), std::string::npos) << problems_[0];
        problems_.clear();
        Stage::reset();
    }
}

// A library's PNG frames are held together to their bound also where they are decoded, by the sizes their
// files give then: a frame rewritten past it after the load passed the library is reported as the load
// reports it, left undecoded and undrawn, and drawing goes on. Each case rewrites the two 4 x 4 frames.
TEST_F(RenderTest, PngFramesRewrittenPastTheBoundAfterTheLoadAreLeftUndecoded) {
    const struct {
        const char* what;
        int oneWidth, oneHeight, twoWidth, twoHeight;
        const char* refused; // the frame past the bound
    } cases[] = {
        {"one frame alone past the bound", 1024, 1024, 4, 4, "one.png"},
        {"each within it, both past it", 1024, 512, 1024, 512, "two.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeSolidPng(dir_ / "one.png", kRed);
        writeSolidPng(dir_ / "two.png", kBlue);
        std::ofstream(dir_ / "frames.json") << R"({"module": "Frames", "symbols": {
            "one": {"look": {"box": [-10, -10, 20, 20], "pngFrames": "one.png"}},
            "two": {"look": {"box": [-10, -10, 20, 20], "pngFrames": "two.png"}}}})";
        const LibraryLoadResult loaded = loadLibrary((dir_ / "frames.json").string(), "");
        ASSERT_TRUE(loaded.ok()) << loaded.errors.front();
        writeSolidPng(dir_ / "one.png", kRed, c.oneWidth, c.oneHeight);
        writeSolidPng(dir_ / "two.png", kBlue, c.twoWidth, c.twoHeight);
        Renderer renderer;
        for (const auto& [symbol, x] : {std::pair{"one", 100}, std::pair{"two", 300}}) {
            auto placed = createClip<MovieClip>(symbol, loaded.library);
            placed->x = x, placed->y = 100;
            Stage::current().addChild(placed);
        }
        for (int frame = 0; frame < 2; ++frame)
            renderer.render(Stage::current());
        ASSERT_EQ(problems_.size(), 1u) << "reported once, at the first frame";
        EXPECT_NE(problems_[0].find(std::string(c.refused) + "\" of "), std::string::npos) << problems_[0];
        EXPECT_NE(problems_[0].find(": all PNG frames together decode to 4194304 bytes; at most 2097152"),
                  std::string::npos)
            << problems_[0];
        problems_.clear();
        EXPECT_LT(renderer.cache().bytes(), std::size_t(4) << 20) << "the frame past the bound decoded";
        const bool oneRefused = c.refused == std::string("one.png");
        expectColor(at(renderer.surface().get(), oneRefused ? 300 : 100, 100), oneRefused ? kBlue : kRed, 2,
                    "the frame within the bound");
        EXPECT_TRUE(isWhite(at(renderer.surface().get(), oneRefused ? 100 : 300, 100)))
            << "drawn past the bound";
        Stage::reset();
    }
}

// A frame is decoded from the descriptor its header was checked on, at the size that check found: one
// rewritten in place in between (the same opened file, now 1024 x 1024) is a read error, its pixels never
// made; one left as it was decodes.
TEST(CheckedPngTest, AFrameRewrittenInPlaceAfterItsCheckIsNotDecoded) {
    const cwtest::ScratchFolder scratch{"checked_png"};
    const std::filesystem::path file = scratch / "frame.png";
    for (const bool rewritten : {false, true}) {
        writeSolidPng(file, kRed);
        RegularFile png;
        PngSize size;
        ASSERT_TRUE(png.open(file.string()));
        ASSERT_EQ(pngProblem(png, &size), "");
        if (rewritten) writeSolidPng(file, kRed, 1024, 1024); // truncated and written again, same file
        const Surface decoded = decodeCheckedPng(png, size);
        EXPECT_EQ(cairo_surface_status(decoded.get()),
                  rewritten ? CAIRO_STATUS_READ_ERROR : CAIRO_STATUS_SUCCESS)
            << (rewritten ? "rewritten" : "as it was");
        EXPECT_EQ(decoded.width(), rewritten ? 0 : 4);
    }
}

// Every job of a batch runs exactly once and all have finished when run returns, batch after batch,
// with helpers or none.
TEST(RasterPoolTest, RunsEachJobOnceAndReturnsWhenAllAreDone) {
    for (unsigned helpers : {0u, 3u}) {
        RasterPool pool(helpers);
        for (int batch = 0; batch < 3; ++batch) {
            std::vector<std::atomic<int>> runs(200);
            std::vector<std::function<void()>> jobs;
            for (auto& r : runs)
                jobs.push_back([&r] { r.fetch_add(1); });
            pool.run(jobs);
            for (std::size_t i = 0; i < runs.size(); ++i)
                ASSERT_EQ(runs[i].load(), 1)
                    << "job " << i << " of batch " << batch << " with " << helpers << " helpers";
        }
    }
}

// A frame that lacks many rasters makes them side by side: each must land on its own look and text.
TEST_F(RenderTest, RastersMadeSideBySideMatchRastersMadeOneAtATime) {
    const char* symbols[] = {"square", "rounded", "oval", "blueSquare", "flag",
                             "framed", "bubble",  "face", "literal"};
    std::vector<DisplayObjectPtr> shown;
    for (int i = 0; i < 9; ++i) {
        shown.push_back(clip(symbols[i], 60 + 85 * i, 120));
        shown.push_back(clip(symbols[i], 60 + 85 * i, 300));
        shown.back()->scaleX = shown.back()->scaleY = 1.5; // another scale step of the same look
    }
    text("side by side", 300, 420, 200, 24);
    render();
    EXPECT_EQ(renderer_.lastFrame().rasterised, 2 * 9 + 2); // a look at each scale, the text, one caption
    const std::vector<std::uint32_t> together = pixels(renderer_);

    Renderer single;
    for (auto& o : shown)
        o->visible = false;
    for (auto& o : shown) { // one new look a frame: never more than one raster made at once
        o->visible = true;
        single.render(Stage::current());
        EXPECT_LE(single.lastFrame().rasterised, 2);
    }
    EXPECT_EQ(pixels(single), together);
}

bool samePixels(const Raster& a, const Raster& b) {
    if (!a.surface || !b.surface) return !a.surface && !b.surface;
    cairo_surface_t *x = a.surface.get(), *y = b.surface.get();
    const int stride = cairo_image_surface_get_stride(x), h = cairo_image_surface_get_height(x);
    return a.surface.width() == b.surface.width() && h == b.surface.height() &&
           stride == cairo_image_surface_get_stride(y) && a.originX == b.originX && a.originY == b.originY &&
           std::memcmp(cairo_image_surface_get_data(x), cairo_image_surface_get_data(y),
                       std::size_t(stride) * h) == 0;
}

// Rasters made on many threads at once, each asking for emoji pictures no thread has made yet (the shared
// picture store's first, contended use) and for the same text: every thread gets the same pixels, and so
// does one thread asking again afterwards.
TEST(RasterThreadsTest, ManyThreadsMakingTheSameNewLooksGetTheSamePixels) {
    std::vector<Look> looks;
    for (const char* emoji : {"\U0001F37C", "\U0001F9F8", "\U0001F388", "\U0001F986", "\U0001F6C1"}) {
        Look look;
        look.emoji = emoji;
        look.box = {-30, -30, 60, 60};
        looks.push_back(look);
        look.shape = ShapeKind::Ellipse; // the same picture under a shape, at another size
        look.box = {-12, -12, 24, 36};
        looks.push_back(look);
    }
    const TextStyle pill{0, 0, 13, {0, 0, 0, 255}, TextAlign::Center, false, true, 0};
    const TextStyle box{120, 40, 14, kBlue, TextAlign::Left, true, false, 0};
    const auto makeAll = [&] {
        std::vector<Raster> made;
        for (const Look& look : looks)
            made.push_back(LookPainter::paint(look, 1.5));
        made.push_back(TextPainter::paint("bottle for baby", pill, 1));
        made.push_back(TextPainter::paint("bath time and a long line that wraps", box, 2));
        return made;
    };

    constexpr int kThreads = 8;
    std::vector<std::vector<Raster>> made(kThreads);
    std::atomic<int> waiting{kThreads};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0) { // all start together, so the first requests meet
            }
            made[t] = makeAll();
        });
    for (std::thread& t : threads)
        t.join();
    const std::vector<Raster> again = makeAll();
    for (std::size_t i = 0; i < again.size(); ++i) {
        ASSERT_TRUE(again[i].surface) << "raster " << i;
        for (int t = 0; t < kThreads; ++t)
            EXPECT_TRUE(samePixels(made[t][i], again[i])) << "raster " << i << " of thread " << t;
    }
}

// The preparer draws emoji and captions on its worker while frames are drawn and their missing rasters
// made on the pool: every frame shows what a renderer without a preparer shows.
TEST_F(RenderTest, FramesDrawnWhileLooksArePreparedMatchFramesDrawnWithout) {
    auto baby = clip("captioned", 150, 150);
    baby->name = "baby";
    clip("literal", 400, 150);
    auto face = clip("face", 600, 300);
    text("while preparing", 100, 400, 200, 24);
    Renderer plain;
    renderer_.prepareLooks(library_);
    for (int frame = 1; frame <= 6; ++frame) {
        baby->gotoAndStop(frame % 3 + 1);
        face->scaleX = face->scaleY = 0.5 + frame * 0.25; // a new scale step, made on the spot
        render();
        plain.render(Stage::current());
        ASSERT_EQ(pixels(renderer_), pixels(plain)) << "frame " << frame;
    }
}

// A screen built outside a frame (a module's first screen) is made ready in advance: its first frame
// only blits, and shows what drawing it from nothing shows.
TEST_F(RenderTest, PreparedStageShowsFromTheCacheWithTheSamePixels) {
    clip("captioned", 200, 200)->name = "baby";
    clip("framed", 400, 200);
    clip("face", 600, 300)->scaleX = 0.5;
    text("score 10", 500, 100, 100, 24);
    Renderer fresh;
    fresh.render(Stage::current());

    renderer_.prepare(Stage::current());
    EXPECT_EQ(pixels(renderer_), std::vector<std::uint32_t>(800 * 480, 0)) << "preparing paints nothing";
    render();
    EXPECT_EQ(renderer_.lastFrame().rasterised, 0);
    EXPECT_EQ(pixels(renderer_), pixels(fresh));
}

// A playing clip whose frames have looks of their own: preparing in the gap also makes the look the
// coming tick moves it on to, so that frame only blits, and shows what drawing it from nothing shows.
TEST_F(RenderTest, PreparingMakesThePlayingClipsNextLookAhead) {
    auto lib = std::make_shared<Library>();
    lib->module = "RenderTestAnimation";
    Symbol blink = symbolWith("blink", shapeLook(ShapeKind::Rect, kRed, {-20, -20, 40, 40}), 3);
    blink.autoPlay = true;
    blink.frameLooks = {{2, 2, shapeLook(ShapeKind::Ellipse, kBlue, {-30, -20, 60, 40})},
                        {3, 3, shapeLook(ShapeKind::RoundRect, kRed, {-10, -25, 20, 50})}};
    lib->symbols[blink.name] = blink;
    auto c = createClip<MovieClip>("blink", lib);
    c->x = 300, c->y = 200;
    Stage::current().addChild(c);
    render();
    for (int frame = 2; frame <= 4; ++frame) { // frames 2, 3, then 1 again
        renderer_.prepare(Stage::current());
        Stage::current().tick();
        renderPrepared(frame);
    }
}

// What a clip's timeline can come to show soon is made in the gaps before it shows: a pose a go-to
// sends the clip to, a child placed on a later frame with what that child's own frame 1 places, and
// the text fields placed there. The frame that shows them only blits, with the pixels of a fresh drawing.
TEST_F(RenderTest, PreparingMakesWhatTheTimelinesCanShowSoon) {
    auto lib = std::make_shared<Library>();
    lib->module = "RenderTestReach";
    Symbol inner = symbolWith("inner", shapeLook(ShapeKind::Rect, kBlue, {-8, -8, 16, 16}));
    Symbol prop = symbolWith("prop", shapeLook(ShapeKind::Ellipse, kRed, {-25, -15, 50, 30}));
    prop.placements = {{1, "inside", "inner", {}, 1, 1, 0, 0, 1, 1, 0, 1, true, {}, {}}};
    Symbol pose = symbolWith("pose", shapeLook(ShapeKind::Rect, kRed, {-20, -20, 40, 40}), 3);
    pose.frameLooks = {{2, 2, shapeLook(ShapeKind::RoundRect, kBlue, {-30, -20, 60, 40})}};
    pose.placements = {{1, "prop", "prop", {}, 3, 3, 60, 0, 1, 1, 0, 1, true, {}, {}},
                       {2,
                        "note",
                        "",
                        TextFieldDef{"well done", 120, 24, 16, {}, "left", false},
                        3,
                        3,
                        0,
                        60,
                        1,
                        1,
                        0,
                        1,
                        true,
                        {},
                        {}}};
    for (Symbol* s : {&inner, &prop, &pose})
        lib->symbols[s->name] = *s;
    auto c = createClip<MovieClip>("pose", lib);
    c->x = 300, c->y = 200;
    Stage::current().addChild(c);
    render();
    for (int frame : {2, 3}) {
        renderer_.prepare(Stage::current());
        c->gotoAndStop(frame);
        renderPrepared(frame);
    }
}

// A scene that switches to the next inside a tick: the gaps before make the next scene's first screen, each
// look at the scale it will be drawn at (a child placed at half size and one inside it, their poses, a text
// field), so the frame that shows it only blits. What the next scene places on later frames is not made.
class HandingOver : public MovieClip {
public:
    ComingScreen coming;
    const ComingScreen* comingScreen() const override { return coming.symbol ? &coming : nullptr; }
};

TEST_F(RenderTest, TheSceneAClipHandsOverToIsMadeInTheGapsBefore) {
    auto lib = std::make_shared<Library>();
    lib->module = "RenderTestHandOver";
    Symbol inner = symbolWith("inner", shapeLook(ShapeKind::Rect, kBlue, {-8, -8, 16, 16}));
    Symbol prop = symbolWith("prop", shapeLook(ShapeKind::Ellipse, kRed, {-25, -15, 50, 30}), 2);
    prop.frameLooks = {{2, 2, shapeLook(ShapeKind::RoundRect, kBlue, {-30, -20, 60, 40})}};
    prop.placements = {{1, "inside", "inner", {}, 1, 2, 10, 0, 1, 1, 0, 1, true, {}, {}}};
    Symbol later = symbolWith("later", shapeLook(ShapeKind::RoundRect, kBlue, {-30, -30, 60, 60}));
    Symbol next = symbolWith("next", shapeLook(ShapeKind::Rect, kRed, {0, 0, 200, 100}), 2);
    TextFieldDef note{"your turn", 120, 24, 16, {}, "left", false};
    next.placements = {{1, "prop", "prop", {}, 1, 2, 300, 200, 0.5, 0.5, 0, 1, true, {}, {}},
                       {2, "note", "", note, 1, 2, 100, 300, 1, 1, 0, 1, true, {}, {}},
                       {3, "later", "later", {}, 2, 2, 500, 200, 1, 1, 0, 1, true, {}, {}}};
    for (Symbol* s : {&inner, &prop, &later, &next})
        lib->symbols[s->name] = *s;
    auto scene = std::make_shared<HandingOver>();
    Stage::current().addChild(scene);
    clip("square", 100, 100, scene.get());
    render();
    scene->coming = {lib->symbol("next"), lib};
    renderer_.prepare(Stage::current());
    EXPECT_FALSE(renderer_.cache().holdsLook(&lib->symbol("later")->look, lib, 0))
        << "placed on frame 2 only";

    scene->removeChildAt(0);
    auto shown = createClip<MovieClip>("next", lib);
    scene->addChild(shown);
    renderPrepared(1);
    shown->getChildByName("prop")->asMovieClip()->gotoAndStop(2);
    render();
    EXPECT_EQ(renderer_.lastFrame().rasterised, 0) << "the child's pose on its frame 2";
}

// The gaps of frames that change nothing go on making what the stage can show, where one gap makes too
// few; but no more than a quarter of the drawing budget until the stage changes, so that a long still
// screen does not push its own looks out for what it may show.
TEST_F(RenderTest, StillFramesGoOnMakingWhatTheStageCanShowWithinAQuarterOfTheBudget) {
    auto lib = std::make_shared<Library>();
    lib->module = "RenderTestPoses";
    constexpr int kPoses = 40;
    Symbol poses = symbolWith("poses", shapeLook(ShapeKind::Rect, kRed, {-10, -10, 20, 20}), kPoses);
    for (int f = 2; f <= kPoses; ++f)
        poses.frameLooks.push_back(
            {f, f, shapeLook(ShapeKind::Rect, {255, 0, std::uint8_t(f * 6), 255}, {-10, -10, 20, 20})});
    lib->symbols[poses.name] = poses;
    const auto gaps = [](Renderer& r, int n) {
        const std::uint64_t before = r.cache().made();
        for (int i = 0; i < n; ++i) {
            r.render(Stage::current());
            r.prepare(Stage::current());
        }
        return r.cache().made() - before;
    };

    auto c = createClip<MovieClip>("poses", lib);
    c->x = 300, c->y = 200;
    Stage::current().addChild(c);
    renderer_.render(Stage::current());
    EXPECT_EQ(gaps(renderer_, 1), 16u) << "a changed frame's gap makes its share";
    EXPECT_EQ(gaps(renderer_, 4), std::uint64_t(kPoses - 1 - 16)) << "still frames make the rest";
    for (int f = 2; f <= kPoses; ++f) {
        c->gotoAndStop(f);
        render();
        ASSERT_EQ(renderer_.lastFrame().rasterised, 0) << "pose " << f;
    }

    // A pose's raster holds 22 by 22 pixels at most: a quarter of this budget holds four of them.
    Renderer small(Renderer::WIDTH, Renderer::HEIGHT, CacheLimits{4096, 16 * 22 * 22 * 4});
    c->gotoAndStop(1);
    small.render(Stage::current());
    gaps(small, 1);
    EXPECT_EQ(gaps(small, 6), 4u) << "still frames stop at a quarter of the budget";
    c->x += 1; // the stage changes: its gap makes its share again, and still frames may go on
    EXPECT_GT(gaps(small, 1), 4u);
}

// A clock or a score that moved is made ready at its next count in the gap after it moved, so its next
// change only blits; a text that does not count is not guessed at.
TEST_F(RenderTest, PreparingMakesACountingTextsNextCount) {
    auto clock = text("01:00", 100, 100, 100, 24);
    render();
    for (const char* shown : {"00:59", "00:58", "00:57"}) {
        clock->text = shown;
        renderer_.prepare(Stage::current());
        render();
    }
    clock->text = "00:56";
    render();
    EXPECT_EQ(renderer_.lastFrame().rasterised, 0);
    clock->text = "well done";
    renderer_.prepare(Stage::current());
    render();
    EXPECT_EQ(renderer_.lastFrame().rasterised, 0) << "made in the gap it was prepared in";
    clock->text = "well done!";
    render();
    EXPECT_EQ(renderer_.lastFrame().rasterised, 1);
}

TEST_F(RenderTest, SteadyFrameOnlyBlitsCachedRasters) {
    auto a = clip("captioned", 200, 200);
    clip("framed", 400, 200);
    text("score 10", 500, 100, 100, 24);
    render();
    EXPECT_GT(renderer_.lastFrame().rasterised, 0);
    std::vector<std::uint32_t> first(800 * 480);
    std::memcpy(first.data(), cairo_image_surface_get_data(renderer_.surface().get()), first.size() * 4);
    a->x += 37; // moving reuses the same rasters
    render();
    a->x -= 37;
    render();
    EXPECT_EQ(renderer_.lastFrame().rasterised, 0);
    EXPECT_EQ(renderer_.lastFrame().blits, 4);
    EXPECT_EQ(
        std::memcmp(first.data(), cairo_image_surface_get_data(renderer_.surface().get()), first.size() * 4),
        0);
}

// The kept frame repainted only where the drawing changed equals a full repaint after every change,
// glows, clips, mirrored and scaled clips and bitmaps included; an unchanged frame paints nothing (a
// change the display did not mark would show here as a frame that stayed as it was).
TEST_F(RenderTest, RepaintingWhatChangedGivesTheFullRepaint) {
    auto glowing = clip("captioned", 200, 200);
    glowing->filters = {GlowFilter{}};
    auto clipped = clip("square", 400, 300);
    clipped->scrollRect = Rect{-20, -20, 30, 30};
    auto turned = clip("flag", 600, 100);
    auto data = std::make_shared<BitmapData>(10, 10, true, 0xff00ff00);
    auto bitmap = std::make_shared<Bitmap>(data);
    bitmap->x = 50, bitmap->y = 400;
    Stage::current().addChild(bitmap);
    auto score = text("score 10", 500, 20, 100, 24);

    Renderer full;
    auto same = [&](const char* step) {
        full.repaintAll();
        full.render(Stage::current());
        const std::size_t bytes = std::size_t(cairo_image_surface_get_stride(full.surface().get())) * 480;
        EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(full.surface().get()),
                              cairo_image_surface_get_data(renderer_.surface().get()), bytes),
                  0)
            << step;
    };
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"glow moves", [&] { glowing->x += 13; }},
        {"glow's clip changes frame", [&] { glowing->gotoAndStop(2); }},
        {"glow fades",
         [&] {
             glowing->filters = {GlowFilter{glowing->filters[0].color, 0.4}};
         }},
        {"clip moves over the glow", [&] { clipped->x = 230, clipped->y = 210; }},
        {"scroll rect widens",
         [&] {
             clipped->scrollRect = Rect{-20, -20, 40, 40};
         }},
        {"flag mirrored and scaled", [&] { turned->scaleX = -1.37, turned->scaleY = 0.8; }},
        {"flag rotated", [&] { turned->rotation = 33; }},
        {"flag half faded", [&] { turned->alpha = 0.5; }},
        {"flag hidden", [&] { turned->visible = false; }},
        {"bitmap pixels change in place", [&] { data->pixels()[55] = 0xffff0000; }},
        {"text changes", [&] { score->text = "score 20"; }},
        {"glow removed", [&] { Stage::current().removeChild(glowing.get()); }},
        {"background changes",
         [&] {
             renderer_.background = {0, 0, 0, 255}, full.background = {0, 0, 0, 255};
         }},
    };
    render();
    for (const auto& [name, change] : steps) {
        change();
        EXPECT_TRUE(renderer_.render(Stage::current())) << name;
        same(name);
        EXPECT_FALSE(renderer_.render(Stage::current())) << name << ": nothing changed since";
        EXPECT_EQ(renderer_.lastFrame().painted, 0) << name;
    }
}

// A resampled clip repainted in part gives the pixels of a full repaint, whatever its scale, rotation and
// place between pixels, and cut by a scroll rectangle or not: a square passing by damages a part of it at
// a time, then the clip itself moves and turns a little. The clip shows an emoji look (resampled from its
// nearest scale step) and a bitmap of noise reaching out of the look (resampled at the clip's own scale,
// where one step of rounding shows).
TEST_F(RenderTest, AResampledClipRepaintedInPartGivesTheFullRepaintAtAnyScaleAndPlace) {
    auto noise = std::make_shared<BitmapData>(12, 9, true, 0);
    std::uint32_t seed = 12345;
    for (std::uint32_t& p : noise->pixels()) {
        seed = seed * 1103515245 + 12345;
        p = 0xff000000 | (seed >> 8 & 0xffffff);
    }
    for (double scale : {0.7, 1.6, 2.2, 6.5})
        for (double rotation : {0.0, 30.0})
            for (double within : {0.0, 0.3, 0.5, 0.85})
                for (bool cut : {false, true}) {
                    Stage::reset();
                    Renderer partial, full;
                    auto swept = clip("face", 300 + within, 240 + within / 2);
                    swept->scaleX = swept->scaleY = scale;
                    swept->rotation = rotation;
                    if (cut) swept->scrollRect = Rect{-30.3, -25.7, 75.1, 50.2};
                    auto bitmap = std::make_shared<Bitmap>(noise);
                    bitmap->x = 38, bitmap->y = -4; // reaching out of the look's box
                    swept->addChild(bitmap);
                    auto square = clip("blueSquare", 0, 0);
                    char name[80];
                    std::snprintf(name, sizeof name, "scale %g, rotation %g, %g of a pixel in%s", scale,
                                  rotation, within, cut ? ", cut" : "");
                    const auto same = [&](const std::string& step) {
                        partial.render(Stage::current());
                        full.repaintAll();
                        full.render(Stage::current());
                        cairo_surface_flush(partial.surface().get());
                        const auto* a = reinterpret_cast<const std::uint32_t*>(
                            cairo_image_surface_get_data(partial.surface().get()));
                        const auto* b = reinterpret_cast<const std::uint32_t*>(
                            cairo_image_surface_get_data(full.surface().get()));
                        int differ = 0, first = -1;
                        for (int i = 0; i < 800 * 480; ++i)
                            if (a[i] != b[i] && differ++ == 0) first = i;
                        EXPECT_EQ(differ, 0)
                            << name << ", " << step << ": first at " << first % 800 << "," << first / 800;
                    };
                    for (int step = 0; step <= 10; ++step) {
                        square->x = 300 - 70 + 14 * step, square->y = 240 - 30 + 6 * step;
                        same("the square at " + std::to_string(step));
                    }
                    swept->x += 0.37, swept->y -= 0.61;
                    same("moved");
                    swept->rotation = rotation + 1.5;
                    same("turned");
                }
}

// A glow is composed again only when what it glows around changes; repaints around it lay the kept
// one, as does a move by whole pixels, and every frame shows what a renderer drawing it from nothing
// shows.
TEST_F(RenderTest, GlowIsComposedAgainOnlyWhenItsDrawingChanges) {
    auto glowing = clip("face", 200, 200);
    glowing->filters = {GlowFilter{}};
    auto square = clip("blueSquare", 160, 170); // above the glow, outside its group
    render();
    EXPECT_EQ(renderer_.lastFrame().halos, 1);
    struct Step {
        const char* name;
        std::function<void()> change;
        int halos;
    };
    const Step steps[] = {
        {"a square moves over the glow", [&] { square->x += 7; }, 0},
        {"and again", [&] { square->y += 30; }, 0},
        {"the glowing clip moves whole pixels", [&] { glowing->x += 3; }, 0},
        {"and turns", [&] { glowing->rotation = 20; }, 1},
        {"its glow fades",
         [&] {
             glowing->filters = {GlowFilter{glowing->filters[0].color, 0.5}};
         },
         1},
        {"the square moves away", [&] { square->x = 600; }, 0},
    };
    for (const Step& step : steps) {
        step.change();
        render();
        EXPECT_EQ(renderer_.lastFrame().halos, step.halos) << step.name;
        Renderer fresh;
        fresh.render(Stage::current());
        EXPECT_EQ(pixels(renderer_), pixels(fresh)) << step.name;
    }
}

// Glows that all change in one frame are composed side by side, one of them around a glowing child:
// each group gets its own halo, and the frame shows what drawing it from nothing shows.
TEST_F(RenderTest, GlowsChangedTogetherAreComposedSideBySide) {
    std::vector<std::shared_ptr<MovieClip>> glowing;
    for (int i = 0; i < 5; ++i) {
        glowing.push_back(clip(i % 2 ? "face" : "framed", 100 + 150 * i, 150 + 40 * i));
        glowing.back()->filters = {GlowFilter{}};
    }
    clip("blueSquare", 10, 30, glowing[0].get())->filters = {GlowFilter{{255, 0, 255, 255}, 1, 4, 4, 3}};
    render();
    for (double strength : {3.0, 1.0}) {
        for (std::size_t i = 0; i < glowing.size(); ++i)
            glowing[i]->filters = {GlowFilter{{0, 200, 255, 255}, 1, 6 + double(i), 6, strength}};
        render();
        EXPECT_EQ(renderer_.lastFrame().halos, 6) << "five kept apart and the child's inside one";
        Renderer fresh;
        fresh.render(Stage::current());
        EXPECT_EQ(pixels(renderer_), pixels(fresh)) << "strength " << strength;
    }
}

// Like things set glowing together (a row of icons) share one halo, laid at each place, where their
// rasters are copied at whole pixels; resampled ones are composed each. And glows switched on in the gap
// before a frame are composed there, so the frame only lays them.
TEST_F(RenderTest, LikeGlowsShareOneHaloAndTheGapComposesThoseItSetOn) {
    struct Case {
        const char* name;
        double scale;
        bool inTheGap;
        int halos;
    };
    const Case cases[] = {{"a row copied at whole pixels", 1, false, 1},
                          {"a row resampled", 1.3, false, 4},
                          {"switched on in the gap", 1.3, true, 0}};
    for (const Case& c : cases) {
        Stage::reset();
        Renderer renderer;
        std::vector<MovieClipPtr> row;
        for (int i = 0; i < 4; ++i) {
            row.push_back(clip("face", 100 + 150 * i, 200));
            row.back()->scaleX = row.back()->scaleY = c.scale;
        }
        clip("blueSquare", 160, 400);
        renderer.render(Stage::current());
        for (const MovieClipPtr& r : row)
            r->filters = {GlowFilter{}};
        if (c.inTheGap) renderer.prepare(Stage::current());
        renderer.render(Stage::current());
        EXPECT_EQ(renderer.lastFrame().halos, c.halos) << c.name;
        Renderer fresh;
        fresh.render(Stage::current());
        EXPECT_EQ(pixels(renderer), pixels(fresh)) << c.name;
    }
}

// A glow pulse swells and fades through a few strengths, then rests while the rest of the screen moves:
// the next pulse lays the halos kept from the last one instead of composing them again.
TEST_F(RenderTest, AGlowPulsesHalosAreKeptFromOnePulseToTheNext) {
    auto glowing = clip("face", 200, 200);
    auto other = clip("blueSquare", 600, 300); // moves every frame, so every frame is painted
    const auto pulse = [&] {
        int halos = 0;
        for (double size : {0.8, 1.6, 2.4, 2.4, 1.6, 0.8, 0.0}) {
            glowing->filters = {GlowFilter{{0, 255, 255, 255}, 1, size + 7, size + 7, size}};
            other->x = 600 + (other->x == 600);
            render();
            halos += renderer_.lastFrame().halos;
        }
        for (int still = 0; still < 40; ++still) {
            other->x = 600 + (other->x == 600);
            render();
            halos += renderer_.lastFrame().halos;
        }
        return halos;
    };
    EXPECT_EQ(pulse(), 4) << "one halo a strength";
    EXPECT_EQ(pulse(), 0);
    Renderer fresh;
    fresh.render(Stage::current());
    EXPECT_EQ(pixels(renderer_), pixels(fresh));
}

// Inside a clip of whole pixels a glow is kept as well; inside one that cuts pixels it is composed each
// time it is repainted. Either way every frame shows what drawing it from nothing shows.
TEST_F(RenderTest, GlowInsideAClipIsKeptWhereTheClipCutsWholePixels) {
    struct Case {
        const char* name;
        double holderX;
        int halosWhenTheSquareMoves;
    };
    for (const Case& c : {Case{"whole pixels", 0, 0}, Case{"cut pixels", 0.5, 1}}) {
        Stage::reset();
        Renderer renderer;
        auto holder = std::make_shared<Sprite>();
        holder->x = c.holderX;
        holder->scrollRect = Rect{0, 0, 400, 400};
        Stage::current().addChild(holder);
        auto glowing = clip("face", 200, 200, holder.get());
        glowing->filters = {GlowFilter{}};
        auto square = clip("blueSquare", 160, 170);
        renderer.render(Stage::current());
        for (int step = 0; step < 3; ++step) {
            square->x += 7;
            renderer.render(Stage::current());
            EXPECT_EQ(renderer.lastFrame().halos, c.halosWhenTheSquareMoves) << c.name;
            Renderer fresh;
            fresh.render(Stage::current());
            EXPECT_EQ(pixels(renderer), pixels(fresh)) << c.name << ", step " << step;
        }
    }
}

TEST_F(RenderTest, OnlyTheChangedAreaIsRepainted) {
    clip("square", 100, 100);
    auto moving = clip("blueSquare", 600, 400);
    render();
    EXPECT_EQ(renderer_.lastFrame().damagedPixels, 800L * 480);
    moving->x += 5;
    render();
    EXPECT_GT(renderer_.lastFrame().damagedPixels, 0);
    EXPECT_LT(renderer_.lastFrame().damagedPixels, 30L * 30);
    EXPECT_EQ(renderer_.lastFrame().painted, 1) << "the still square lies outside the damage";
}

TEST_F(RenderTest, CacheStaysWithinItsLimits) {
    Renderer small(800, 480, CacheLimits{8, std::size_t(1) << 30});
    auto t = text("", 100, 100, 100, 24);
    for (int i = 0; i < 40; ++i) {
        t->text = std::to_string(i * 7 + 1000);
        small.render(Stage::current());
        EXPECT_LE(small.cache().entries(), 8u);
    }
}

TEST(RasterCacheTest, LookOfAnotherLibraryAtTheSameAddressIsRedrawn) {
    RasterCache cache;
    Look look;
    auto first = std::make_shared<const Library>(), second = std::make_shared<const Library>();
    int made = 0;
    auto make = [&] {
        ++made;
        return Raster{Surface::image(2, 2), 0, 0, 1, {}};
    };
    cache.look(&look, first, 0, 0, make);
    cache.look(&look, first, 0, 0, make);
    EXPECT_EQ(made, 1);
    cache.look(&look, second, 0, 0, make);
    EXPECT_EQ(made, 2);
    cache.look(&look, first, 1, 0, make); // another scale step is another raster
    EXPECT_EQ(made, 3);
}

TEST_F(RenderTest, BitmapDrawMatchesTheFrameAndUsesTheSubtreesOwnSpace) {
    installRendererPainter();
    clip("captioned", 200, 200);
    clip("oval", 400, 100)->rotation = 30;
    text("HELLO", 500, 300, 200, 30);
    render();
    BitmapData snapshot(800, 480, true, 0xFFFFFFFF);
    snapshot.draw(Stage::current());
    EXPECT_EQ(std::memcmp(snapshot.pixels().data(), cairo_image_surface_get_data(renderer_.surface().get()),
                          800 * 480 * 4),
              0);

    // A subtree is drawn without its own placement: the child lands at its offset in the bitmap.
    auto holder = std::make_shared<Sprite>();
    holder->x = 300, holder->y = 300, holder->alpha = 0.2;
    clip("blueSquare", 20, 20, holder.get());
    BitmapData small(64, 64, true, 0);
    small.draw(*holder);
    const std::uint32_t p = small.pixels()[20 * 64 + 20];
    EXPECT_EQ(p, 0xFF0000FFu);
    EXPECT_EQ(small.pixels()[40 * 64 + 40], 0u);
}

TEST_F(RenderTest, BitmapShowsItsPixels) {
    auto data = std::make_shared<BitmapData>(10, 10, true, 0xFF00FF00);
    auto bitmap = std::make_shared<Bitmap>(data);
    bitmap->x = 50, bitmap->y = 60;
    Stage::current().addChild(bitmap);
    render();
    expectColor(at(55, 65), {0, 255, 0, 255}, 0, "inside");
    EXPECT_TRUE(isWhite(at(61, 65)));
}

TEST_F(RenderTest, SavePngRoundTripsAndReportsFailure) {
    clip("square", 100, 100);
    render();
    const std::string file = (dir_ / "frame.png").string();
    ASSERT_TRUE(savePng(renderer_.surface().get(), file));
    Surface back = Surface::adopt(cairo_image_surface_create_from_png(file.c_str()));
    ASSERT_EQ(back.width(), 800);
    Rgb c = at(back.get(), 100, 100);
    EXPECT_EQ(c.r, 255);
    EXPECT_TRUE(problems_.empty());
    EXPECT_FALSE(savePng(renderer_.surface().get(), (dir_ / "no" / "such" / "dir.png").string()));
    EXPECT_EQ(problems_.size(), 1u);
    problems_.clear();
}

// A write that fails part way (here: past the largest file the process may write) leaves the picture
// saved before under that name whole, and nothing beside it.
TEST_F(RenderTest, AFailedSaveKeepsThePictureSavedBefore) {
    clip("square", 100, 100);
    render();
    const std::filesystem::path file = dir_ / "frame.png";
    ASSERT_TRUE(savePng(renderer_.surface().get(), file.string()));
    const auto before = std::filesystem::file_size(file);
    clip("face", 400, 240);
    render();
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved200 = savePng(renderer_.surface().get(), file.string());
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved200);
    EXPECT_EQ(problems_.size(), 1u);
    problems_.clear();
    EXPECT_EQ(std::filesystem::file_size(file), before);
    Surface back = Surface::adopt(cairo_image_surface_create_from_png(file.c_str()));
    EXPECT_EQ(cairo_surface_status(back.get()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 3)
        << "red.png, blue.png, frame.png";
}

// Device bounds of any size, or not numbers at all (a huge scale, an overflow to infinity), give damage
// within the frame and never overflow the whole-pixel arithmetic.
TEST(DamageRegionTest, BoundsBeyondAnyPixelAreClampedToTheFrame) {
    const double inf = std::numeric_limits<double>::infinity(),
                 nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        Rect bounds;
        long area;
    } cases[] = {
        {{-1e300, -1e300, 2e300, 2e300}, 800L * 480},
        {{-inf, -inf, inf, inf}, 0}, // -inf + inf is not a number: no area
        {{0, 0, inf, inf}, 800L * 480},
        {{1e12, 0, 10, 10}, 0},
        {{-1e12, 10, 1e12 + 9, 10}, 10L * 12}, // ends at 9: columns 0..9, rows 9..20
        {{nan, 0, 10, 10}, 0},
        {{0, 0, 10, nan}, 0},
    };
    for (const auto& c : cases) {
        DrawOp op;
        op.bounds = c.bounds;
        DamageRegion damage;
        damage.compare({}, {op}, 800, 480);
        EXPECT_EQ(damage.area(), c.area)
            << c.bounds.x << " " << c.bounds.y << " " << c.bounds.width << " " << c.bounds.height;
        EXPECT_FALSE(damage.touches(Rect{nan, nan, 1, 1}));
    }
}

} // namespace
