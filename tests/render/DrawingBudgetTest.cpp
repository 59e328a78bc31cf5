// The memory kept for drawing: the raster cache's kinds under one budget, emoji pictures under their
// share, and emoji drawn without the font library keeping its own copy of their glyphs.

#include "render/KeptGlyphs.hpp"
#include "render/LookPainter.hpp"
#include "render/OneOffGlyphs.hpp"
#include "render/RasterCache.hpp"
#include "render/TextPainter.hpp"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstring>
#include <string>
#include <vector>

using namespace rt;

namespace {

// A 10 by 10 raster: 400 bytes.
Raster tenByTen() {
    return {Surface::image(10, 10), 0, 0, 1, {}};
}

std::string utf8(char32_t c) {
    std::string s;
    s += char(0xF0 | (c >> 18));
    s += char(0x80 | ((c >> 12) & 0x3F));
    s += char(0x80 | ((c >> 6) & 0x3F));
    s += char(0x80 | (c & 0x3F));
    return s;
}

bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int stride = cairo_image_surface_get_stride(a), h = cairo_image_surface_get_height(a);
    return cairo_image_surface_get_width(a) == cairo_image_surface_get_width(b) &&
           h == cairo_image_surface_get_height(b) && stride == cairo_image_surface_get_stride(b) &&
           std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b),
                       std::size_t(stride) * h) == 0;
}

std::size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

} // namespace

// Looks, texts and PNG files are trimmed together: past the one budget the least recently used entry
// goes, whatever its kind, and the rest stay.
TEST(DrawingBudgetTest, RasterKindsShareOneBudgetAndTheLeastRecentlyUsedGoesFirst) {
    enum class Kind { Look, Text, Image };
    constexpr std::size_t kBudget = 400 * 9 + 399; // nine rasters fit, a tenth does not
    for (const Kind oldest : {Kind::Look, Kind::Text, Kind::Image}) {
        RasterCache cache(CacheLimits{100, kBudget});
        const Look looks[4]{};
        auto owner = std::make_shared<const Library>();
        const TextStyle style{40, 20, 12, {0, 0, 0, 255}, TextAlign::Left, false, false, 0};
        const std::string texts[3] = {"a", "b", "c"}, images[3] = {"a.png", "b.png", "c.png"};
        int made = 0;
        const auto raster = [&] { return ++made, tenByTen(); };
        const auto image = [&] { return ++made, Surface::image(10, 10); };
        // Each entry in a frame of its own, `oldest`'s first one before all others.
        const auto use = [&](Kind kind, int i) {
            cache.nextFrame();
            if (kind == Kind::Look) cache.look(&looks[i], owner, 0, 0, raster);
            if (kind == Kind::Text) cache.text({texts[i], style}, raster);
            if (kind == Kind::Image) cache.image(images[i], image);
        };
        use(oldest, 0);
        for (Kind kind : {Kind::Look, Kind::Text, Kind::Image})
            for (int i = kind == oldest ? 1 : 0; i < 3; ++i)
                use(kind, i);
        ASSERT_EQ(made, 9);
        use(Kind::Look, 3); // over the budget

        EXPECT_LE(cache.bytes(), kBudget);
        EXPECT_EQ(cache.entries(), 9u);
        const auto kept = [&](Kind kind, int i) {
            const int before = made;
            return kind == Kind::Look   ? cache.hasLook(&looks[i], owner, 0, 0)
                   : kind == Kind::Text ? cache.hasText({texts[i], style})
                                        : (cache.image(images[i], image), made == before);
        };
        for (Kind kind : {Kind::Look, Kind::Text, Kind::Image})
            for (int i = 0; i < 3; ++i) {
                if (kind == oldest && i == 0) continue;
                EXPECT_TRUE(kept(kind, i))
                    << "oldest kind " << int(oldest) << ": kind " << int(kind) << " entry " << i;
            }
        EXPECT_FALSE(kept(oldest, 0)) << "oldest kind " << int(oldest); // last: asking again may make it
    }
}

// The looks of the library kept longest (the host's menu) outlast newer rasters of any other library.
TEST(DrawingBudgetTest, TheLibraryKeptLongestGoesLast) {
    RasterCache cache(CacheLimits{100, 400 * 4 + 399});
    auto host = std::make_shared<const Library>(), episode = std::make_shared<const Library>();
    cache.keepLongest(host);
    const Look menu[2]{}, level[3]{};
    const auto raster = [] { return tenByTen(); };
    for (const Look& look : menu)
        cache.nextFrame(), cache.look(&look, host, 0, 0, raster);
    for (const Look& look : level) // the fifth overflows the budget
        cache.nextFrame(), cache.look(&look, episode, 0, 0, raster);
    EXPECT_TRUE(cache.hasLook(&menu[0], host, 0, 0) && cache.hasLook(&menu[1], host, 0, 0));
    EXPECT_FALSE(cache.hasLook(&level[0], episode, 0, 0));
}

// Emoji pictures stay within their share however many emoji are shown; a picture that had to go is drawn
// again, with the same pixels, when a look needs it.
TEST(DrawingBudgetTest, EmojiPicturesStayWithinTheirShare) {
    Look first;
    first.emoji = utf8(0x1F400);
    first.box = {-30, -30, 60, 60};
    const Raster before = LookPainter::paint(first, 1);
    std::size_t most = 0;
    for (char32_t c = 0x1F401; c < 0x1F4FF; ++c) {
        Look look = first;
        look.emoji = utf8(c);
        LookPainter::paint(look, 0.25);
        most = std::max(most, LookPainter::emojiBytes());
    }
    EXPECT_LE(most, LookPainter::kEmojiBytes + (std::size_t(200) << 10))
        << "the share, and the one just made";
    EXPECT_GT(most, LookPainter::kEmojiBytes / 2)
        << "the emoji drawn fill the share (else this shows nothing)";
    const Raster after = LookPainter::paint(first, 1);
    EXPECT_TRUE(samePixels(before.surface.get(), after.surface.get()));
}

// Drawn through fonts of their own, or from kept pictures of their glyphs (drawn the first time, kept the
// second), emoji texts show the pixels Pango's own drawing shows, from any origin, and the font library
// keeps no copy of the glyph images afterwards.
TEST(DrawingBudgetTest, OneOffGlyphsShowWhatPangoShowsAndAreNotKept) {
    const std::string family = utf8(0x1F468) + "\u200D" + utf8(0x1F469) + "\u200D" + utf8(0x1F467);
    const std::string flag = utf8(0x1F1EB) + utf8(0x1F1F7);
    const std::string cases[] = {utf8(0x1F37C),
                                 family,
                                 flag,
                                 utf8(0x1F476) + utf8(0x1F3FD),
                                 utf8(0x1F9F8) + utf8(0x1F388),
                                 "ab" + utf8(0x1F986),
                                 utf8(0x1F322)};
    PangoFontMap* fonts = pango_cairo_font_map_new();
    enum Way { Pango, OneOff, Kept };
    const auto draw = [&](const std::string& text, Way way, double x = 3.37, double y = 1.61) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 300, 160);
        cairo_t* cr = cairo_create(s);
        cairo_translate(cr, x, y);
        PangoLayout* l = TextPainter::layout(cr, TextPainter::kEmojiFont, 109, false, text, fonts);
        if (way == Pango) pango_cairo_show_layout(cr, l);
        if (way == OneOff) showLayoutOneOff(cr, l);
        if (way == Kept) showLayoutFromKeptGlyphs(cr, l);
        g_object_unref(l);
        cairo_destroy(cr);
        return s;
    };
    for (const std::string& text : cases)
        for (Way way : {OneOff, Kept, Kept})
            for (double x : {3.37, 0.5, 12.82}) {
                cairo_surface_t *mine = draw(text, way, x), *pango = draw(text, Pango, x);
                EXPECT_TRUE(samePixels(mine, pango)) << text << " way " << int(way) << " at " << x;
                cairo_surface_destroy(mine);
                cairo_surface_destroy(pango);
            }

    const std::size_t start = heapInUse();
    for (char32_t c = 0x1F500 - 96; c < 0x1F500; ++c) // 96 emoji not drawn yet: 8 MB of glyph images
        cairo_surface_destroy(draw(utf8(c), OneOff));
    EXPECT_LT(heapInUse(), start + (std::size_t(3) << 20));
    g_object_unref(fonts);
}
