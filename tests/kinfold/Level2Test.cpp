// Level 2, feeding the brother: both branch orders played to the popup by taps, the spoonfuls that score
// and those that do not, the heater's timer, and the copies that stay in the hand.

#include "KinfoldFixture.hpp"

namespace kftest {
namespace {

const std::vector<Wish> bib{
    {"H", "wantBib", {tap("bib"), tap("rufo")}},
};
// A spoonful of mash: no serve at the drop; the brother's eating scores the first, third and fifth.
const Wish spoonful{"H", "feedFood", {tap("strawBowl1"), tap("rufo")}, true, false};
const std::vector<Wish> greenBranch{
    {"H", "placeGreen", {tap("greenBowl"), tap("hitGreenBowl")}},
    {"B", "wantGreen", {tap("greenBowl1"), tap("rufo")}},
    {"H", "wantBread", {tap("bread"), tap("nuvi")}},
    {"H", "wantWater", {tap("water"), tap("nuvi")}},
    {"H", "wantGreen", {tap("greenBowl1"), tap("nuvi")}},
    {"B", "wantBee", {tap("bee"), tap("rufo")}},
    {"H", "wantMash", {tap("strawBowl"), tap("nuvi")}},
    {"H", "wantStrawberries", {tap("strawberry"), tap("hitStraw")}},
    {"B", "wantYellow", {tap("rufo")}},
    {"H", "wantTissue", {tap("tissue"), tap("rufo")}},
    {"H", "wantSpoon", {tap("spoon"), tap("hitStraw")}},
    {"H", "keepBowl", {tap("strawBowl3"), tap("hitStraw1")}},
    spoonful,
    spoonful,
    spoonful,
    {"H", "wantTissue1", {tap("tissue"), tap("rufo")}},
    spoonful,
    spoonful,
};
const std::vector<Wish> milkBranch{
    {"H", "wantBellToy", {tap("toy"), tap("hitStraw1")}},
    {"H", "wantCaple", {tap("caple"), tap("nuvi")}},
    {"B", "wantMilk", {tap("milk"), tap("rufo")}},
    {"H", "wantBottle", {tap("bottle"), tap("hitMilk")}},
    {"H", "wantBellToy", {tap("toy"), tap("hitStraw1")}},
    {"H", "openCap", {tap("bottle1")}},
    {"H", "wantFMilk", {tap("fmilk"), tap("hitMilk")}},
    {"H", "heatMilk", {tap("bottle1"), tap("hitStove")}},
    {"H", "onHeat", {tap("hitButton")}},
    {"H", "offHeat", {tap("hitButton")}},
    {"H", "giveMilk", {tap("hitStove"), tap("rufo")}},
    {"H", "wantCaple", {tap("caple"), tap("nuvi")}},
};

class Feeding : public KinfoldFixture, public ::testing::WithParamInterface<Order> {};

TEST_P(Feeding, EitherOrderIsPlayedToThePopupWithTwentyNineServes) {
    startLevel(2, seedDrawing(GetParam().draw));
    play(GetParam().chain);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(until([&] { return kit().levelPop(); }, 600)) << state();
    EXPECT_EQ(labelOf("nuvi"), "endLaugh");
    EXPECT_EQ(kit().gameScore(), 2900) << "the bib, 16 in the green branch and 12 in the milk branch";
    EXPECT_EQ(statics().totalScore[2], 2900 + 10 * kit().levelTime());
    EXPECT_EQ(clipOf("gameBar").currentFrame(), 100);
    passPopup();
    EXPECT_EQ(statics().currentLevel, 3);
}

INSTANTIATE_TEST_SUITE_P(Kinfold, Feeding,
                         ::testing::Values(Order{"green", 0, join({&bib, &greenBranch, &milkBranch})},
                                           Order{"milk", 1, join({&bib, &milkBranch, &greenBranch})}),
                         [](const auto& info) { return std::string(info.param.first) + "First"; });

class FeedingRules : public KinfoldFixture {
protected:
    // The green branch up to its mash bowl on the feeding place.
    void toTheSpoonfuls() {
        startLevel(2, seedDrawing(0));
        play(join({&bib}));
        play(std::vector<Wish>(greenBranch.begin(), greenBranch.begin() + 12));
    }
};

TEST_F(FeedingRules, OnlyTheFirstThirdAndFifthSpoonfulScore) {
    toTheSpoonfuls();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<int> scores;
    for (int n = 0; n < 3; ++n) {
        play({spoonful});
        ASSERT_FALSE(HasFatalFailure());
        const int before = kit().gameScore();
        ASSERT_TRUE(until([&] { return kit().carrier().picksAllowed(); }, 200)) << "the brother eats";
        scores.push_back(kit().gameScore() - before);
    }
    EXPECT_EQ(scores, (std::vector<int>{100, 0, 100}));
    EXPECT_EQ(asker("H").nextAction(), "wantTissue1");
}

TEST_F(FeedingRules, AWrongDropOfASpoonOfMashStepsTheBowlBack) {
    toTheSpoonfuls();
    ASSERT_TRUE(until([&] { return kit().wants(asker("H"), "feedFood"); }));
    const int frame = clipOf("strawBowl1").currentFrame();
    tapLevel("strawBowl1");
    ASSERT_TRUE(kit().carries("Dspoon"));
    EXPECT_EQ(clipOf("Dspoon").currentFrame(), 3);
    EXPECT_EQ(clipOf("strawBowl1").currentFrame(), frame + 1);
    tapLevel("bee"); // not the brother
    EXPECT_TRUE(kit().returning());
    ticks(11);
    EXPECT_FALSE(kit().carrying());
    EXPECT_EQ(clipOf("strawBowl1").currentFrame(), frame);
    EXPECT_EQ(clipOf("hand1").currentFrame(), 7) << "the hint hand points at the bowl again";
}

TEST_F(FeedingRules, TheHeaterWarmsTheBottleForFortyFrames) {
    startLevel(2, seedDrawing(1));
    play(join({&bib}));
    play(std::vector<Wish>(milkBranch.begin(), milkBranch.begin() + 9));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(labelOf("nuvi"), "waitAnim");
    EXPECT_EQ(clipOf("heater.red").currentFrame(), 2);
    ticks(38); // the tap's own frame was the first of the 40
    EXPECT_EQ(labelOf("nuvi"), "waitAnim");
    ticks(1);
    EXPECT_EQ(labelOf("nuvi"), "normal");
    EXPECT_EQ(asker("H").nextAction(), "offHeat");
}

TEST_F(FeedingRules, TheClockLosesTheLevelWithTheScoreSoFar) {
    startLevel(2, seedDrawing(1));
    play(join({&bib}));
    ASSERT_TRUE(untilLost());
    EXPECT_EQ(statics().totalScore[2], 100);
}

TEST_F(FeedingRules, TheGreenBowlCarriedWithoutAHomeStaysInTheHand) {
    startLevel(2, seedDrawing(0));
    play(join({&bib}));
    ASSERT_TRUE(until([&] { return kit().wants(asker("H"), "placeGreen"); }));
    tapLevel("greenBowl");
    ASSERT_TRUE(kit().carries("DgreenBowl"));
    const int bar = kit().barFrame();
    tapLevel("bread");
    EXPECT_TRUE(kit().carries("DgreenBowl")) << "no return, no penalty";
    EXPECT_FALSE(kit().returning());
    EXPECT_EQ(kit().barFrame(), bar);
    tapLevel("hitGreenBowl");
    EXPECT_FALSE(kit().carrying());
}

} // namespace
} // namespace kftest
