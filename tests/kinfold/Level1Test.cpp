// Level 1, the play room: both branch orders played to the popup by the walkthrough, the time-out, and the
// rules the room adds to the kit (the patient wishes, the used tissue in the hand, the lipstick's drawer).

#include "KinfoldFixture.hpp"

#include "runtime/TextField.hpp"

namespace kftest {
namespace {

// The wishes in the order served. The balloon branch up to the lolly, as it comes when drawn first.
const std::vector<std::string> pumpBranch{
    "H wantBaloon", "B wantBiscuit", "B wantShoe", "H takeShoesAside", "B clickMe",
    "H placeRufo",  "B wantBaloon",  "H wantToy1", "H wantRattle",
};
// Served only when the pump is drawn first. The house-first chain is joined without this list, so
// it has 27 serves and 2700 points against 28 and 2800.
const std::vector<std::string> rattleBack{
    "H keepRattleBack",
};
// Kept apart from the two branches because it falls between them whichever one is drawn first.
const std::vector<std::string> lolly{
    "H wantLolly",
};
// The toy-house branch with the mother's nappy change beside it.
const std::vector<std::string> houseBranch{
    "B wantHouse",    "B wantBird1", "B wantBird2",  "H wantDoll",    "H wantDress",     "M giveRufo",
    "H wantLipStick", "M wantDirty", "M wantTissue", "M throwTissue", "M wantPowder",    "M wantNappy",
    "M wantPant",     "M placeRufo", "M wannaGo",    "H giveBird",    "H wantDollShoes",
};

class PlayRoom : public KinfoldFixture, public ::testing::WithParamInterface<Order> {};

TEST_P(PlayRoom, EitherOrderIsPlayedToThePopupAndOnToLevelTwo) {
    // Index 1 of the level's list draws the pump and index 0 the house, so the seed alone fixes
    // which of the two chains the walkthrough must meet.
    startLevel(1, seedDrawing(GetParam().draw));
    walkToPopup();
    // A fatal failure inside a helper ends only that helper. Without this check the test would go
    // on to compare the results of a level that stopped halfway.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(wishesServed(), GetParam().chain) << "the branch drawn first comes first";
    expectEachServeScored();
    EXPECT_EQ(labelOf("nuvi"), GetParam().ending);
    EXPECT_EQ(kit().gameScore(), 100 * static_cast<int>(GetParam().chain.size()));
    // Ten points for each unit left on the clock. With 28 wishes served and 100 left, the bonus is
    // 1000, the total 2800 + 1000 = 3800, and the popup's field reads "1000".
    const int bonus = 10 * kit().levelTime();
    EXPECT_EQ(kit().bonusScore(), bonus);
    EXPECT_EQ(statics().totalScore[1], kit().gameScore() + bonus);
    EXPECT_EQ(kit().level().tf("levelUp.scoreBox.happyScore").text, std::to_string(bonus));
    EXPECT_EQ(statics().star, 1) << "the level is played with far more than 30 seconds left";
    EXPECT_EQ(clipOf("gameBar").currentFrame(), 100);
    passPopup();
    EXPECT_EQ(statics().currentLevel, 2);
    EXPECT_TRUE(doc().tutorial) << "the next level's how-to-play card";
}

// The expected ending goes with the order as well: endLaugh when the house branch is played last,
// endLaugh1 when the pump branch is.
INSTANTIATE_TEST_SUITE_P(
    Kinfold, PlayRoom,
    ::testing::Values(Order{"pump", 1, join({&pumpBranch, &rattleBack, &lolly, &houseBranch}), "endLaugh"},
                      Order{"house", 0, join({&houseBranch, &lolly, &pumpBranch}), "endLaugh1"}),
    [](const auto& info) { return std::string(info.param.first) + "First"; });

class PlayRoomRules : public KinfoldFixture {};

TEST_F(PlayRoomRules, TheClockLosesTheLevelWithItsScoreAlone) {
    startLevel(1, seedDrawing(0));
    // One wish is served and nothing is played after it, so the lost level must total exactly 100,
    // with no time bonus added.
    walkPast(houseBranch[0]);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(untilLost());
    EXPECT_EQ(statics().totalScore[1], 100);
}

TEST_F(PlayRoomRules, ThePumpDrawnFirstOpensWithTheHeroinesThought) {
    startLevel(1, seedDrawing(1));
    ticks(9);
    EXPECT_EQ(labelOf("nuvi"), "normal");
    ticks(1);
    EXPECT_EQ(labelOf("nuvi"), "thinkAnim") << "she thinks from frame 10";
}

TEST_F(PlayRoomRules, TheHouseDrawnFirstOpensWithTheBrothersBubble) {
    startLevel(1, seedDrawing(0));
    // Frame 13 is the last one before the bubble opens. It shows on 14 and reaches canAct on 16,
    // and even then the brother's wait has not begun.
    ticks(13);
    EXPECT_EQ(clipOf("bubbleB").currentFrame(), 1);
    ticks(1);
    EXPECT_EQ(clipOf("bubbleB").currentFrame(), 2) << "posted on frame 10, shown on frame 14";
    EXPECT_EQ(labelOf("bubbleB.hint"), "wantHouse");
    ticks(2);
    EXPECT_EQ(labelOf("bubbleB"), "canAct");
    EXPECT_FALSE(asker("B").isWaiting()) << "his wait runs from the bubble's callback";
}

TEST_F(PlayRoomRules, ThePatientWishesNeverMakeTheirAskerImpatient) {
    startLevel(1, seedDrawing(1));
    walkPast(pumpBranch[1]);
    ASSERT_TRUE(until([&] { return kit().wants(asker("B"), "wantShoe"); }));
    // The wish is left open on purpose: a step of impatience in these 200 frames would replace the
    // label checked below.
    ticks(200);
    EXPECT_TRUE(asker("B").isWaiting());
    EXPECT_EQ(labelOf("rufo"), "eatAnim") << "no mood step while he waits for his shoe";
}

TEST_F(PlayRoomRules, AWrongDropOfTheLipstickReturnsItToTheOpenDrawer) {
    startLevel(1, seedDrawing(0));
    // Index 5 is the mother's giveRufo, the serve just before the lipstick wish.
    walkPast(houseBranch[5]);
    ASSERT_TRUE(until([&] { return kit().wants(asker("H"), "wantLipStick"); }));
    tapLevel("hitDrawer");
    EXPECT_EQ(clipOf("drawer").currentFrame(), 2);
    // The same hit area does two jobs: the first tap opened the drawer (frame 2), this one takes
    // the lipstick out (frame 3).
    tapLevel("hitDrawer");
    ASSERT_TRUE(kit().carries("Dlipstick"));
    EXPECT_EQ(clipOf("drawer").currentFrame(), 3);
    const int bar = kit().barFrame();
    tapLevel("rattle"); // not the heroine: a wrong drop
    EXPECT_TRUE(kit().returning());
    // A wrong drop costs two frames of the bar, which stops at 1: from 20 it falls to 18, from 2
    // only to 1.
    EXPECT_EQ(kit().barFrame(), std::max(1, bar - 2)) << "the heroine is impatient";
    // After these frames the flight back is over, and the drawer must be open with the lipstick in
    // it, not shut.
    ticks(11);
    EXPECT_FALSE(kit().carrying());
    EXPECT_EQ(clipOf("drawer").currentFrame(), 2);
    EXPECT_EQ(clipOf("hand1").currentFrame(), 13);
    tapLevel("hitDrawer");
    EXPECT_TRUE(kit().carries("Dlipstick")) << "the next tap on the open drawer takes it again";
}

TEST_F(PlayRoomRules, TheUsedTissueIsPutInTheHandAndStaysThereUntilTheDustbin) {
    startLevel(1, seedDrawing(0));
    // Index 8 is the mother's wantTissue. Serving it puts the used tissue in the hand without a
    // tap, so the test waits for the carry instead of picking.
    walkPast(houseBranch[8]);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(until([&] { return kit().carries("Dtissue"); }));
    EXPECT_EQ(clipOf("Dtissue").currentFrame(), 2);
    EXPECT_FALSE(asker("M").isWaiting()) << "the mother waits for it";
    tapLevel("nappy");
    EXPECT_TRUE(kit().carries("Dtissue")) << "nothing is picked, and a miss leaves it in the hand";
    EXPECT_FALSE(kit().returning());
    tapLevel("hitDust");
    EXPECT_FALSE(kit().carrying());
    EXPECT_EQ(clipOf("dustbin").currentFrame(), 4);
}

} // namespace
} // namespace kftest
