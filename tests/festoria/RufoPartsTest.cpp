// Rufo's seated figure dresses itself from his appearance flags: each part chooses its frame when it is
// built, so a figure built under given flags shows them, and the trousers tell the shirt which clothes
// he wears (everyday ones on the bedroom's first visit, party ones on its return).

#include "PartyFixture.hpp"

#include "runtime/ClassSpace.hpp"

namespace cwtest {
namespace {

struct Dress {
    const char* name;
    std::vector<const char*> flags;
    int shirt, trousers, foot, hand, face, body;
    bool nappyNew; // RUFO_NAPPYNEW after the figure is built
};

class RufoParts : public PartyFixture, public ::testing::WithParamInterface<Dress> {};

TEST_P(RufoParts, TheFigureShowsHisFlags) {
    start("Festoria");
    const Dress& d = GetParam();
    flags().clearAll();
    for (const char* name : d.flags)
        flag(name) = true;
    auto figure = std::dynamic_pointer_cast<rt::MovieClip>(rt::ClassSpace::shared().create("fsRufoFigure"));
    ASSERT_TRUE(figure);
    auto frameOf = [&](const char* part) { return figure->mc(part).currentFrame(); };
    EXPECT_EQ(frameOf("shirtMc"), d.shirt);
    EXPECT_EQ(frameOf("mc"), d.trousers);
    EXPECT_EQ(frameOf("footMC"), d.foot);
    EXPECT_EQ(frameOf("handMC"), d.hand);
    EXPECT_EQ(frameOf("headMC"), d.face);
    EXPECT_EQ(frameOf("bodyMC"), d.body);
    EXPECT_EQ(flag("RUFO_NAPPYNEW"), d.nappyNew);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, RufoParts,
    ::testing::Values(
        Dress{"nothing", {}, 1, 1, 1, 1, 1, 1, false},
        Dress{"everyday", {"RUFO_DRESS"}, 2, 3, 1, 1, 1, 1, true},
        Dress{"party", {"RUFO_DRESS", "AGAIN_IN_BEDROOM", "RUFO_NAPPYNEW"}, 3, 3, 1, 1, 1, 1, false},
        Dress{"tieAndBow",
              {"RUFO_DRESS", "RUFO_TIE", "RUFO_KNOT", "AGAIN_IN_BEDROOM"},
              4,
              3,
              1,
              1,
              1,
              1,
              false},
        Dress{"bow",
              {"RUFO_DRESS", "RUFO_KNOT", "RUFO_SHOES", "RUFO_WATCH", "AGAIN_IN_BEDROOM"},
              5,
              3,
              2,
              3,
              1,
              1,
              false},
        Dress{"nappyOverClothes", {"RUFO_NAPPY", "RUFO_DRESS", "RUFO_NAPPYNEW"}, 2, 2, 1, 1, 1, 1, true},
        Dress{"oldNappyOff", {"RUFO_DRESSNAPPY"}, 1, 4, 1, 1, 1, 1, false},
        Dress{"inTheBath", {"HEAD_PROTECTOR", "WATER_OVER_BODY"}, 1, 1, 1, 1, 2, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace cwtest
