// The one a wish names is drawn as itself: when a bubble asks for the brother, he is drawn with his own
// face first, whatever mood or pose he is in at that moment (crying in a dirty nappy, sleepy on the floor);
// and the thing a bubble shows is drawn so only where the wish is served from, not also as a spent bowl or
// a glass of water beside it that a child would take first.

#include "KinfoldFixture.hpp"

#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/library/Symbol.hpp"

#include <set>

namespace kftest {
namespace {

struct NamedCase {
    const char* name;
    int level;
    const char* asker;
    const char* wish;
    const char* drawn; // the instance the wish names
};

void PrintTo(const NamedCase& c, std::ostream* out) {
    *out << c.name;
}

class DrawnAsThemselves : public KinfoldFixture, public ::testing::WithParamInterface<NamedCase> {};

TEST_P(DrawnAsThemselves, TheBrotherAskedForShowsHisOwnFace) {
    const NamedCase& c = GetParam();
    startLevel(c.level);
    ASSERT_TRUE(walk("level" + std::to_string(c.level), [&] { return kit().wants(asker(c.asker), c.wish); }))
        << state();
    const rt::Look* look = clipOf(c.drawn).look();
    ASSERT_TRUE(look);
    EXPECT_EQ(look->emoji.rfind("👶", 0), 0u) << c.drawn << " is drawn " << look->emoji;
}

INSTANTIATE_TEST_SUITE_P(Kinfold, DrawnAsThemselves,
                         ::testing::Values(NamedCase{"DirtyNappyToTheTable", 1, "M", "giveRufo", "rufo"},
                                           NamedCase{"SleepyToHisCrib", 4, "H", "wantRufo", "rufo1"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ServedFromCase {
    const char* name;
    int draw;         // the branch drawn first (seedDrawing)
    const char* wish; // the heroine's
    const char* from; // the instance it is served from
};

void PrintTo(const ServedFromCase& c, std::ostream* out) {
    *out << c.name;
}

// The first thing a picture shows: its first code point with the variation selector after it, if any.
std::string firstGlyph(const std::string& picture) {
    const unsigned char lead = picture.empty() ? 0 : static_cast<unsigned char>(picture[0]);
    std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (n + 3 <= picture.size() && picture.compare(n, 3, "\xEF\xB8\x8F") == 0) n += 3;
    return picture.substr(0, n);
}

// The level's instances on the stage whose look shows `glyph` at this moment, by their names under the
// level; the bubbles themselves left out.
void drawnWith(rt::DisplayObject& o, const std::string& under, const std::string& glyph,
               std::set<std::string>& out) {
    if (!o.visible || o.name == "bubbleH" || o.name == "bubbleB") return;
    const std::string name = under.empty() ? o.name : under + "." + o.name;
    if (const auto* clip = o.asMovieClip())
        if (const rt::Look* look = clip->look(); look && look->emoji.find(glyph) != std::string::npos &&
                                                 o.getBounds().intersects({0, 0, 800, 480}))
            out.insert(name);
    if (const auto* box = o.asContainer())
        for (const auto& child : box->children())
            drawnWith(*child, name, glyph, out);
}

class ServedFrom : public KinfoldFixture, public ::testing::WithParamInterface<ServedFromCase> {};

TEST_P(ServedFrom, OnlyTheThingTheWishIsServedFromShowsItsPicture) {
    const ServedFromCase& c = GetParam();
    startLevel(2, seedDrawing(c.draw));
    ASSERT_TRUE(walk("level2", [&] { return kit().wants(asker("H"), c.wish); })) << state();
    const rt::Look* bubble = clipOf("bubbleH.hint").look();
    ASSERT_TRUE(bubble && !bubble->emoji.empty());
    const std::string glyph = firstGlyph(bubble->emoji);
    std::set<std::string> drawn;
    for (const auto& child : onStage("host.Kinfold.container.step")->asContainer()->children())
        drawnWith(*child, "", glyph, drawn);
    EXPECT_EQ(drawn, std::set<std::string>{c.from}) << "the things drawn with the bubble's " << glyph;
}

INSTANTIATE_TEST_SUITE_P(
    Kinfold, ServedFrom,
    ::testing::Values(ServedFromCase{"TheBowlToMashIn", 0, "wantMash", "strawBowl"},
                      ServedFromCase{"TheMashToTheFeedingPlace", 0, "keepBowl", "strawBowl3"},
                      ServedFromCase{"TheMashRufoIsFed", 0, "feedFood", "strawBowl1"},
                      ServedFromCase{"TheFormulaMilkNotTheWater", 1, "wantFMilk", "fmilk"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kftest
