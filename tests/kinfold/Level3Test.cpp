// Level 3, toys, the walker and the sick brother: its one chain played to the popup by the walkthrough, the
// ring stand, the walker's two bounces, the carried brother who never flies back, and the time-out.

#include "KinfoldFixture.hpp"

namespace kftest {
namespace {

// The level's chain is cut in three only so that tests can start from a named place in it. The
// lists hold 9, 7 and 9 wishes, which makes the 25 serves and 2500 points.
const std::vector<std::string> toys{
    "H pickMe", "H wantDuckToy",  "H wantRing1",    "H cleanRufo", "H wantRing2",
    "B pickMe", "B wantPhoneToy", "H fr_playMusic", "B wantRing",
};
const std::vector<std::string> walker{
    "H placeRufo", "H wantSidi", "H pickMe1", "B wannaJump", "B playWalker", "H startAgain", "H dropRufo",
};
const std::vector<std::string> table{
    "H pickMe2",   "H warmWater",     "H wantTowel", "M wantRufo", "M wantSpoon",
    "M wantSyrup", "H wantDosageToy", "H takeSyrup", "M tryAgain",
};

class Toys : public KinfoldFixture {};

TEST_F(Toys, TheChainIsPlayedToThePopupWithTwentyFiveServes) {
    startLevel(3);
    // Stops at the last serve, not at the popup, so that the end flag and the refused picks can be
    // seen in the time between.
    walkPast(table.back());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(wishesServed(), join({&toys, &walker, &table}));
    expectEachServeScored();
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
    walkPast(toys.back());
    ASSERT_TRUE(until([&] { return kit().wants(asker("H"), "placeRufo"); }));
    tapLevel("rufo1");
    ASSERT_TRUE(kit().carries("Drufo"));
    // For another copy this tap would be a wrong drop; here the brother must stay in the hand, and
    // he is still there while the clock runs out.
    tapLevel("handToy");
    EXPECT_TRUE(kit().carries("Drufo")) << "a carried brother never flies back";
    EXPECT_FALSE(kit().returning());
    ASSERT_TRUE(untilLost());
    // The nine toy wishes at 100 each; placeRufo was still open, and a lost level gets no time
    // bonus.
    EXPECT_EQ(statics().totalScore[3], 900);
}

TEST_F(Toys, TheRingStandGivesItsTwoRingsAndTakesThemBackAfterTheDuck) {
    startLevel(3);
    walkPast(toys[1]);
    ASSERT_TRUE(until([&] { return kit().wants(asker("H"), "wantRing1"); }));
    // The stand's frame tells what is left on it: 1 with both rings, 2 with one, 3 with none.
    tapLevel("ring");
    EXPECT_EQ(clipOf("Dring").currentFrame(), 1) << "the first ring";
    EXPECT_EQ(clipOf("ring").currentFrame(), 2);
    tapLevel("phoneToy"); // not the heroine: the ring flies back
    ticks(11);
    EXPECT_EQ(clipOf("ring").currentFrame(), 1);
    EXPECT_EQ(clipOf("hand1").currentFrame(), 17) << "the hint hand points at the stand again";
    // The wrong drop left wantRing1 open, so the walkthrough serves it now and goes on through
    // cleanRufo to wantRing2, which empties the stand.
    walkPast(toys[4]);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(clipOf("ring").currentFrame(), 3);
    EXPECT_FALSE(clipOf("ring").mouseEnabled) << "an empty stand takes no taps";
    // Index 7 is the duck's music, the serve after which the stand must be full and take taps
    // again, since the brother's wantRing comes next.
    walkPast(toys[7]);
    ASSERT_TRUE(until([&] { return kit().wants(asker("B"), "wantRing"); }));
    EXPECT_EQ(clipOf("ring").currentFrame(), 1) << "the rings are back after the duck's music";
    EXPECT_TRUE(clipOf("ring").mouseEnabled);
}

TEST_F(Toys, TheFirstBounceEndsHappilyAndTheSecondWithATryToClimbOut) {
    startLevel(3);
    walkPast(walker.front());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(labelOf("walker"), "jumpAnim");
    // The bounce has to finish first: the inner clip's label is read once the walker is back on
    // normal.
    ASSERT_TRUE(until([&] { return labelOf("walker") == "normal"; }, 40));
    EXPECT_EQ(labelOf("walker.innerMc.rufo"), "happy");
    // Index 3 is wannaJump, whose serve starts the second bounce.
    walkPast(walker[3]);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(until([&] { return labelOf("walker") == "normal"; }, 60));
    EXPECT_EQ(labelOf("walker.innerMc.rufo"), "tryAnim");
}

TEST_F(Toys, TheTowelServesNoWish) {
    startLevel(3);
    walkPast(table[1]);
    ASSERT_TRUE(until([&] { return kit().wants(asker("H"), "wantTowel"); }));
    tapLevel("towel");
    // A drop taps the middle of the face whatever lies on top there, while tapLevel would insist
    // that the face itself is reached.
    perform(drop("hitRufoFace1"));
    EXPECT_TRUE(kit().returning()) << "the towel flies back; the tissue serves the wish";
    EXPECT_EQ(asker("H").nextAction(), "wantTowel");
}

} // namespace
} // namespace kftest
