// Pictures of the stand-in art that say what a thing is for: an item a screen places but that does nothing
// is drawn as a picture, never as a button; a thing is not drawn as an emoji of something else (a
// carousel for a seesaw, a shop's cart for the party trolley) nor leaves a stray mark; no one is drawn as a
// silhouette and nothing as the host's back button; the cake's knife lies with the cake on its trolley; a
// star row that plays by itself claims no rating before its first star lands.

#include "Emoji.hpp"
#include "ModuleLibraries.hpp"
#include "runtime/library/Symbol.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

const rt::Library* library(const std::string& module) {
    for (const ModuleLibrary& m : moduleLibraries())
        if (m.module == module) return m.library.get();
    return nullptr;
}

// The placement named `instance` under the symbol `holder`, at any depth, with where it lies on the
// holder (the offsets of the placements above it added; the stand-in screens are not scaled).
struct Placed {
    const rt::Placement* placement = nullptr;
    double x = 0, y = 0;
};
std::optional<Placed> placed(const rt::Library& lib, const std::string& holder, const std::string& instance) {
    const rt::Symbol* s = lib.symbol(holder);
    if (!s) return std::nullopt;
    for (const rt::Placement& p : s->placements) {
        if (p.name == instance) return Placed{&p, p.x, p.y};
        if (p.symbol.empty()) continue;
        if (auto inner = placed(lib, p.symbol, instance))
            return Placed{inner->placement, p.x + inner->x, p.y + inner->y};
    }
    return std::nullopt;
}

// The look a symbol shows on `frame`.
const rt::Look& lookOn(const rt::Symbol& s, int frame) {
    for (const rt::FrameLook& f : s.frameLooks)
        if (f.from <= frame && frame <= f.to) return f.look;
    return s.look;
}

// Where the placed symbol draws its own look on its holder.
rt::Rect boxOf(const rt::Library& lib, const Placed& p) {
    const rt::Symbol* s = lib.symbol(p.placement->symbol);
    const rt::Rect b = s ? s->look.box : rt::Rect{};
    return {p.x + b.x, p.y + b.y, b.width, b.height};
}

struct Item {
    std::string module, screen, instance;
};

// The symbol the item's placement draws; null, with a failure said, where the art lacks it.
const rt::Symbol* symbolOf(const Item& item) {
    const rt::Library* lib = library(item.module);
    const auto p = lib ? placed(*lib, item.screen, item.instance) : std::nullopt;
    const rt::Symbol* s = p ? lib->symbol(p->placement->symbol) : nullptr;
    if (!s) ADD_FAILURE() << item.instance << " is not placed on " << item.screen << " of " << item.module;
    return s;
}

void PrintTo(const Item& i, std::ostream* out) {
    *out << i.module << " " << i.screen << "." << i.instance;
}

class DoesNothing : public ::testing::TestWithParam<Item> {};

// Playnook's settings screen places a play and a close item that do nothing: beside Back and the host's
// own back button they would read as more ways out, one of them to resume nothing.
TEST_P(DoesNothing, IsDrawnAsAPictureNotAButton) {
    const Item& item = GetParam();
    const rt::Symbol* s = symbolOf(item);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->buttonMode) << item.instance << " is drawn as a button";
    EXPECT_EQ(s->look.shape, rt::ShapeKind::None) << item.instance << " sits on a button's box";
    EXPECT_EQ(s->look.caption, "") << item.instance << " says \"" << s->look.caption
                                   << "\", which it does not do";
}

INSTANTIATE_TEST_SUITE_P(Screens, DoesNothing,
                         ::testing::Values(Item{"Playnook", "SettingScreen_Playnook", "btnPlay"},
                                           Item{"Playnook", "SettingScreen_Playnook", "btnClose"}),
                         [](const auto& info) { return info.param.module + "_" + info.param.instance; });

struct Misdrawn {
    Item item;
    std::string glyph, why;
};

void PrintTo(const Misdrawn& m, std::ostream* out) {
    PrintTo(m.item, out);
}

class DrawnAsItself : public ::testing::TestWithParam<Misdrawn> {};

TEST_P(DrawnAsItself, OnEveryFrame) {
    const Misdrawn& m = GetParam();
    const rt::Symbol* s = symbolOf(m.item);
    ASSERT_TRUE(s);
    for (int frame = 1; frame <= s->frames; ++frame)
        for (const std::string& g : cwtest::emojiOf(cwtest::plain(lookOn(*s, frame).emoji)))
            EXPECT_NE(g, cwtest::plain(m.glyph))
                << m.item.instance << " on frame " << frame << " is drawn as " << m.why;
}

INSTANTIATE_TEST_SUITE_P(
    Art, DrawnAsItself,
    ::testing::Values(
        Misdrawn{{"Kinouting", "Step2_Kinouting", "seasawMc"}, "🎠", "a carousel"},
        Misdrawn{{"Festoria", "Festoria_YouWin", "trolly"}, "🛒", "a shop's cart"},
        Misdrawn{
            {"CradleweeBaby2", "Step2_CradleweeBaby2", "bowl"}, "💧", "a drop of water where the bowl stood"},
        Misdrawn{{"Playnook", "rufonormal1copy4_435", "body"}, "▫️", "a white dot under Rufo's chin"},
        Misdrawn{{"Playnook", "rufonormal1copy4_435", "foot1"}, "🦶", "a bare foot under Rufo's chin"}),
    [](const auto& info) { return info.param.item.module + "_" + info.param.item.instance; });

// What a symbol draws on any of its frames: its own look's glyphs and its frame looks'.
std::vector<std::string> glyphsDrawnBy(const rt::Symbol& s) {
    std::vector<std::string> out = cwtest::emojiOf(cwtest::plain(s.look.emoji));
    for (const rt::FrameLook& f : s.frameLooks)
        for (const std::string& g : cwtest::emojiOf(cwtest::plain(f.look.emoji)))
            out.push_back(g);
    return out;
}

// A family joined into one glyph (a woman and a girl; a woman, a girl and a boy) is drawn by the font as a
// grey card of black silhouettes, and a bust is a silhouette: a child sees no one she knows. People who go
// together are drawn side by side, each as herself.
bool silhouette(const std::string& glyph) {
    static const std::vector<std::string> people = {"👨", "👩", "👧", "👦", "🧑", "🧒", "👶"};
    if (glyph == "👪" || glyph == "👤" || glyph == "👥") return true;
    const std::string zwj = "\u200d";
    std::size_t parts = 0;
    for (std::size_t at = 0; at <= glyph.size(); ++parts) {
        const std::size_t end = std::min(glyph.find(zwj, at), glyph.size());
        if (std::find(people.begin(), people.end(), cwtest::toneless(glyph.substr(at, end - at))) ==
            people.end())
            return false;
        at = end + zwj.size();
    }
    return parts > 1;
}

TEST(Pictures, NoOneIsDrawnAsASilhouette) {
    for (const ModuleLibrary& m : moduleLibraries())
        for (const auto& [name, symbol] : m.library->symbols)
            for (const std::string& g : glyphsDrawnBy(symbol))
                EXPECT_FALSE(silhouette(g)) << m.module << " " << name << " draws " << g << " as silhouettes";
}

// The host's back button leaves the level: a picture drawn with its glyph (an arrow keycap for "go there")
// reads as that button, and a child taps it or fears to.
TEST(Pictures, NoPictureIsDrawnAsTheBackButton) {
    const rt::Library* host = library("host");
    ASSERT_TRUE(host);
    const rt::Symbol* back = host->symbol("backButton");
    ASSERT_TRUE(back);
    const auto own = cwtest::emojiOf(cwtest::plain(back->look.emoji));
    ASSERT_EQ(own.size(), 1u) << back->look.emoji;
    for (const ModuleLibrary& m : moduleLibraries())
        for (const auto& [name, symbol] : m.library->symbols) {
            if (&symbol == back) continue;
            for (const std::string& g : glyphsDrawnBy(symbol))
                EXPECT_NE(g, own.front()) << m.module << " " << name << " is drawn as the back button";
        }
}

// The won screen's knife is the cake's: both lie on the party trolley that wheeled the cake in.
TEST(FestoriaWon, TheKnifeAndTheCakeLieOnTheTrolley) {
    const rt::Library* lib = library("Festoria");
    ASSERT_TRUE(lib);
    const auto trolley = placed(*lib, "Festoria_YouWin", "trolly");
    ASSERT_TRUE(trolley);
    for (const char* thing : {"cake", "knife"}) {
        const auto p = placed(*lib, "Festoria_YouWin", thing);
        ASSERT_TRUE(p) << thing;
        EXPECT_FALSE(boxOf(*lib, *p).intersected(boxOf(*lib, *trolley)).empty())
            << "the " << thing << " lies away from the trolley";
    }
}

// The star row plays by itself up to the rating the clip stops on: its first frame, which the won screen
// shows as it opens, shows no star and names no rating yet.
TEST(FestoriaWon, TheStarsClaimNoRatingOnTheirFirstFrame) {
    const rt::Library* lib = library("Festoria");
    ASSERT_TRUE(lib);
    const auto stars = placed(*lib, "Festoria_YouWin", "starAnim");
    ASSERT_TRUE(stars);
    const rt::Symbol* s = lib->symbol(stars->placement->symbol);
    ASSERT_TRUE(s);
    const rt::Look& first = lookOn(*s, 1);
    EXPECT_EQ(first.caption.find("star"), std::string::npos)
        << "the first frame says \"" << first.caption << '"';
    EXPECT_EQ(first.emoji.find("⭐"), std::string::npos) << "the first frame shows " << first.emoji;
}

} // namespace
