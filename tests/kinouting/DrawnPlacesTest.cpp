// Where Nuvi is carried to, a place is drawn: the drop zone of the wish lies on the mat the level draws.

#include "OutingFixture.hpp"

namespace kotest {
namespace {

struct PlaceCase {
    const char* name;
    int level;
    const char* asker;
    const char* wish;
    const char* place; // the drawn place
    const char* zone;  // where the carried copy is let go
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name;
}

class DrawnPlaces : public OutingFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(DrawnPlaces, TheDropZoneLiesOnTheDrawnPlace) {
    const PlaceCase& c = GetParam();
    startLevel(c.level);
    ASSERT_TRUE(walk("level" + std::to_string(c.level), [&] { return open(c.asker, c.wish); }));
    const rt::DisplayObject* place = find(c.place);
    const rt::DisplayObject* zone = find(c.zone);
    ASSERT_TRUE(place && place->visible && zone);
    const rt::Point middle = zone->getBounds(nullptr).center();
    const rt::Rect drawn = place->getBounds(nullptr);
    EXPECT_TRUE(drawn.contains(middle.x, drawn.y + 1)) << "the mat lies under the zone's middle";
    EXPECT_TRUE(zone->getBounds(nullptr).intersects(drawn)) << "the zone reaches the mat";
}

INSTANTIATE_TEST_SUITE_P(Kinouting, DrawnPlaces,
                         ::testing::Values(PlaceCase{"NuviToRufo", 1, "M", "wantNuvi", "nuviMat", "hitPlace"},
                                           PlaceCase{"NuviToThePlays", 2, "H", "pickMe", "playMat",
                                                     "hitPlace"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kotest
