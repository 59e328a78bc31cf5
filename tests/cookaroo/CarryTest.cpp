// Carrying in the kitchen levels: the copies that stay on the pointer when a tap serves nothing, the
// wrong drop's glide home with its penalty only while a wish is open, and the pause button refused while
// a copy is carried.

#include "KitchenRun.hpp"

namespace cwtest {
namespace {

// An empty place on every level's stage: the floor in the middle at the bottom, where no zone lies.
constexpr double EMPTY_X = 455, EMPTY_Y = 470;

struct StaysCase {
    const char* name;
    int level;
    std::size_t entries;
    const char* wish; // open before the pick
    const char* pick; // what is tapped to carry it
    const char* copy;
};

class StaysOnThePointer : public KitchenRun, public ::testing::WithParamInterface<StaysCase> {};

TEST_P(StaysOnThePointer, ATapThatServesNothingKeepsTheCopyWithoutAPenalty) {
    const StaysCase& c = GetParam();
    ASSERT_TRUE(enterLevel(c.level, c.entries, [&] { return open("H", c.wish); }));
    tap(c.pick);
    ASSERT_TRUE(kit().carries(c.copy));
    const int bar = kit().barFrame(), score = kit().gameScore();
    tapAt(EMPTY_X, EMPTY_Y);
    EXPECT_TRUE(kit().carries(c.copy));
    EXPECT_FALSE(kit().returning());
    EXPECT_EQ(kit().barFrame(), bar);
    EXPECT_EQ(kit().gameScore(), score);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, StaysOnThePointer,
    ::testing::Values(StaysCase{"Level1Heroine", 1, 2, "wantFloorSide", "baby1", "Dbaby"},
                      StaysCase{"Level2Heroine", 2, 2, "wantBackSidePlace", "baby", "Dbaby"},
                      StaysCase{"Level2TrayBowl", 2, 13, "wantAppleBowlTbl", "hitTrayBowls",
                                "DhitAppleBolwTbl"},
                      StaysCase{"Level2Masher", 2, 20, "wantMasher", "masherMc", "DmasherMc"},
                      StaysCase{"Level3Tissue", 3, 2, "wantTissue", "hitTissuePlace", "Dtissue"},
                      StaysCase{"Level3BrothersSpoon", 3, 5, "wantSpoonBack", "hitRufoSpoon", "DspoonRufo"},
                      StaysCase{"Level4Clothes", 4, 0, "wantRufoCloth", "rufo", "DrufoDress"},
                      StaysCase{"Level4Brother", 4, 1, "wantRufo", "rufo", "Drufo"},
                      StaysCase{"Level4Diaper", 4, 2, "removeDipper", "hitDipperPlace", "Ddipper"}),
    [](const auto& info) { return std::string(info.param.name); });

struct WrongDropCase {
    const char* name;
    int level;
    std::size_t entries;
    const char* wish;
    const char* pick;
    const char* home;      // shown again when the glide ends
    const char* moodAfter; // the heroine's label after the jump
};

class WrongDrop : public KitchenRun, public ::testing::WithParamInterface<WrongDropCase> {};

TEST_P(WrongDrop, GlidesHomeAndCostsTwoBarFramesAndAMoodStep) {
    const WrongDropCase& c = GetParam();
    ASSERT_TRUE(enterLevel(c.level, c.entries, [&] { return open("H", c.wish); }));
    tap(c.pick);
    ASSERT_TRUE(kit().carrying());
    EXPECT_FALSE(level().find(c.home)->visible);
    const int bar = kit().barFrame();
    tapAt(EMPTY_X, EMPTY_Y);
    EXPECT_TRUE(kit().returning());
    EXPECT_EQ(kit().barFrame(), std::max(1, bar - 2));
    EXPECT_EQ(label(kit().asker("H").current()->name), c.moodAfter);
    // Taps during the 0.4 s glide do nothing; at its end the home is back and can be picked again.
    tap(c.home);
    EXPECT_TRUE(kit().returning());
    ASSERT_TRUE(tickUntil([this] { return !kit().carrying(); }, 20));
    EXPECT_TRUE(level().find(c.home)->visible);
    tap(c.pick);
    EXPECT_TRUE(kit().carrying());
}

INSTANTIATE_TEST_SUITE_P(
    Copies, WrongDrop,
    ::testing::Values(WrongDropCase{"Level1Ball", 1, 3, "wantBall", "ball", "ball", "tense"},
                      WrongDropCase{"Level3Bib", 3, 3, "wantBib", "bibMc", "bibMc", "tense"},
                      WrongDropCase{"Level4Powder", 4, 3, "wantPowderBox", "powderBttl", "powderBttl",
                                    "tense"}),
    [](const auto& info) { return std::string(info.param.name); });

class Carrying : public KitchenRun {};

// Before any wish is open a wrong drop only sends the copy home.
TEST_F(Carrying, AWrongDropWithNoWishOpenCostsNothing) {
    ASSERT_TRUE(enterLevel(2, 0));
    tap("trayMc");
    ASSERT_TRUE(kit().carries("DtrayMc"));
    const int bar = kit().barFrame();
    const std::string mood = label("baby");
    tapAt(EMPTY_X, EMPTY_Y);
    EXPECT_TRUE(kit().returning());
    EXPECT_EQ(kit().barFrame(), bar);
    EXPECT_EQ(label("baby"), mood);
}

// The pause button does not pause while a copy is carried; the tap is a wrong drop instead.
TEST_F(Carrying, ThePauseButtonWhileCarryingIsAWrongDrop) {
    ASSERT_TRUE(enterLevel(1, 3, [this] { return open("H", "wantBall"); }));
    tap("ball");
    tap("btnPause");
    EXPECT_FALSE(statics().Paused);
    EXPECT_TRUE(kit().returning());
    ASSERT_TRUE(tickUntil([this] { return !kit().carrying(); }, 20));
    tap("btnPause");
    EXPECT_TRUE(statics().Paused);
}

} // namespace
} // namespace cwtest
