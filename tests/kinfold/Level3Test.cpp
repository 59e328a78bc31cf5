// Level 3, toys, the walker and the sick brother: its one chain played to the popup by taps, the ring
// stand, the walker's two bounces, the carried brother who never flies back, and the time-out.

#include "KinfoldFixture.hpp"

namespace kftest {
namespace {

const std::vector<Wish> toys{
    {"H", "pickMe", {tap("nuvi"), tap("hitPlace")}},
    {"H", "wantDuckToy", {tap("duckToy"), tap("hitDuck")}},
    {"H", "wantRing1", {tap("ring"), tap("nuvi1")}},
    {"H", "cleanRufo", {tap("tissue"), drop("hitRufoFace")}},
    {"H", "wantRing2", {tap("ring"), tap("nuvi1")}},
    {"B", "pickMe", {tap("rufo"), tap("hitPlace1")}},
    {"B", "wantPhoneToy", {tap("phoneToy"), tap("rufo1")}},
    {"H", "fr_playMusic", {tap("duckToy1")}},
    {"B", "wantRing", {tap("ring"), tap("rufo1")}},
};
const std::vector<Wish> walker{
    {"H", "placeRufo", {tap("rufo1"), tap("hitJumper")}},
    {"H", "wantSidi", {tap("sidi"), tap("hitSidi")}},
    {"H", "pickMe1", {tap("nuvi1"), tap("hitPlace2")}},
    {"B", "wannaJump", {tap("walker")}},
    {"B", "playWalker", {tap("walker")}},
    {"H", "startAgain", {tap("nuvi2")}},
    {"H", "dropRufo", {tap("walker"), tap("hitTable")}},
};
const std::vector<Wish> table{
    {"H", "pickMe2", {tap("nuvi2"), tap("hitTable1")}},
    {"H", "warmWater", {tap("bowl1"), tap("hitRufoFace1")}},
    {"H", "wantTowel", {tap("tissue"), tap("hitRufoFace1")}},
    {"M", "wantRufo", {tap("rufo2"), tap("mom")}},
    {"M", "wantSpoon", {tap("spoon"), tap("mom")}},
    {"M", "wantSyrup", {tap("syrup"), tap("mom")}},
    {"H", "wantDosageToy", {tap("dosageToy"), tap("nuvi3")}},
    {"H", "takeSyrup", {tap("nuvi3")}},
    {"M", "tryAgain", {tap("mom")}},
};

class Toys : public KinfoldFixture {};

TEST_F(Toys, TheChainIsPlayedToThePopupWithTwentyFiveServes) {
    startLevel(3);
    play(join({&toys, &walker, &table}));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(kit().endFlag()) << "the mother's last wish is the level's last";
    EXPECT_FALSE(kit().carrier().picksAllowed());
    ASSERT_TRUE(until([&] { return kit().levelPop(); }, 400)) << state();
    EXPECT_EQ(labelOf("nuvi3"), "endLaugh");
    EXPECT_EQ(kit().gameScore(), 2500);
    EXPECT_EQ(statics().totalScore[3], 2500 + 10 * kit().levelTime());
    passPopup();
    EXPECT_EQ(statics().currentLevel, 4);
}

TEST_F(Toys, TheClockLosesTheLevelWhileTheBrotherIsCarried) {
    startLevel(3);
    play(join({&toys}));
    ASSERT_TRUE(until([&] { return kit().wants(asker("H"), "placeRufo"); }));
    tapLevel("rufo1");
    ASSERT_TRUE(kit().carries("Drufo"));
    tapLevel("handToy");
    EXPECT_TRUE(kit().carries("Drufo")) << "a carried brother never flies back";
    EXPECT_FALSE(kit().returning());
    ASSERT_TRUE(untilLost());
    EXPECT_EQ(statics().totalScore[3], 900);
}

TEST_F(Toys, TheRingStandGivesItsTwoRingsAndTakesThemBackAfterTheDuck) {
    startLevel(3);
    play({toys.begin(), toys.begin() + 2});
    ASSERT_TRUE(until([&] { return kit().wants(asker("H"), "wantRing1"); }));
    tapLevel("ring");
    EXPECT_EQ(clipOf("Dring").currentFrame(), 1) << "the first ring";
    EXPECT_EQ(clipOf("ring").currentFrame(), 2);
    tapLevel("phoneToy"); // not the heroine: the ring flies back
    ticks(11);
    EXPECT_EQ(clipOf("ring").currentFrame(), 1);
    EXPECT_EQ(clipOf("hand1").currentFrame(), 17) << "the hint hand points at the stand again";
    play({toys.begin() + 2, toys.begin() + 5});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(clipOf("ring").currentFrame(), 3);
    EXPECT_FALSE(clipOf("ring").mouseEnabled) << "an empty stand takes no taps";
    play({toys.begin() + 5, toys.begin() + 8});
    ASSERT_TRUE(until([&] { return kit().wants(asker("B"), "wantRing"); }));
    EXPECT_EQ(clipOf("ring").currentFrame(), 1) << "the rings are back after the duck's music";
    EXPECT_TRUE(clipOf("ring").mouseEnabled);
}

TEST_F(Toys, TheFirstBounceEndsHappilyAndTheSecondWithATryToClimbOut) {
    startLevel(3);
    play(join({&toys}));
    play({walker.front()});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(labelOf("walker"), "jumpAnim");
    ASSERT_TRUE(until([&] { return labelOf("walker") == "normal"; }, 40));
    EXPECT_EQ(labelOf("walker.innerMc.rufo"), "happy");
    play({walker.begin() + 1, walker.begin() + 4});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(until([&] { return labelOf("walker") == "normal"; }, 60));
    EXPECT_EQ(labelOf("walker.innerMc.rufo"), "tryAnim");
}

TEST_F(Toys, TheTowelServesNoWish) {
    startLevel(3);
    play(join({&toys, &walker}));
    ASSERT_TRUE(until([&] { return kit().wants(asker("H"), "pickMe2"); }));
    play({table.begin(), table.begin() + 2});
    ASSERT_TRUE(until([&] { return kit().wants(asker("H"), "wantTowel"); }));
    tapLevel("towel");
    perform(drop("hitRufoFace1"));
    EXPECT_TRUE(kit().returning()) << "the towel flies back; the tissue serves the wish";
    EXPECT_EQ(asker("H").nextAction(), "wantTowel");
}

} // namespace
} // namespace kftest
