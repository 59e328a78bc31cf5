// Level 2, feeding the brother: both branch orders played to the popup by the walkthrough, the spoonfuls that
// score and those that do not, the heater's timer, and the copies that stay in the hand.

#include "KinfoldFixture.hpp"

namespace kftest {
namespace {

const std::vector<std::string> bib{
    "H wantBib",
};
// A spoonful of mash: no serve at the drop; the brother's eating serves the first, third and fifth.
const std::string spoonful = "H feedFood";
const std::vector<std::string> greenBranch{
    "H placeGreen", "B wantGreen",        "H wantBread",  "H wantWater",  "H wantGreen", "B wantBee",
    "H wantMash",   "H wantStrawberries", "B wantYellow", "H wantTissue", "H wantSpoon", "H keepBowl",
    spoonful, // the first and the third of three
    spoonful,       "H wantTissue1",
    spoonful, // the fifth, of two more
};
const std::vector<std::string> milkBranch{
    "H wantBellToy", "H wantCaple", "B wantMilk", "H wantBottle", "H wantBellToy", "H openCap",
    "H wantFMilk",   "H heatMilk",  "H onHeat",   "H offHeat",    "H giveMilk",    "H wantCaple",
};

class Feeding : public KinfoldFixture, public ::testing::WithParamInterface<Order> {};

TEST_P(Feeding, EitherOrderIsPlayedToThePopupWithTwentyNineServes) {
    startLevel(2, seedDrawing(GetParam().draw));
    walkToPopup();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(wishesServed(), GetParam().chain) << "the branch drawn first comes first";
    expectEachServeScored();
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
        walkPast(greenBranch[11]);
    }
};

// The spoonfuls that score serve the heroine's wish as a row would: the serve watcher is told of each,
// and the wish book holds it served.
TEST_F(FeedingRules, OnlyTheFirstThirdAndFifthSpoonfulScoreEachAServedWish) {
    toTheSpoonfuls();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<int> scores, serves;
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(
            until([&] { return kit().wants(asker("H"), "feedFood") && kit().carrier().picksAllowed(); }));
        perform(kftest::tap("strawBowl1"));
        perform(kftest::tap("rufo"));
        ASSERT_FALSE(HasFatalFailure());
        const int before = kit().gameScore();
        const int servedBefore = timesServed(spoonful);
        ASSERT_TRUE(until([&] { return kit().carrier().picksAllowed(); }, 200)) << "the brother eats";
        scores.push_back(kit().gameScore() - before);
        serves.push_back(timesServed(spoonful) - servedBefore);
        if (n == 0) {
            EXPECT_TRUE(asker("H").servedAlready()) << "the wish book holds the first spoonful's wish served";
        }
    }
    EXPECT_EQ(scores, (std::vector<int>{100, 0, 100}));
    EXPECT_EQ(serves, (std::vector<int>{1, 0, 1}))
        << "a spoonful that scores is a served wish, not points alone";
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
    walkPast(milkBranch[8]);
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
    walkPast(bib[0]);
    ASSERT_TRUE(untilLost());
    EXPECT_EQ(statics().totalScore[2], 100);
}

TEST_F(FeedingRules, TheGreenBowlCarriedWithoutAHomeStaysInTheHand) {
    startLevel(2, seedDrawing(0));
    walkPast(bib[0]);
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
