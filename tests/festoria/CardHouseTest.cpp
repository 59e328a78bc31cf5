// The card house: four cards and three batches of toys laid by pointer taps, the hand-back to the
// living room with the clock, score and bar, the clock running out, and the taps that serve nothing.

#include "PartyFixture.hpp"

#include "episode/EpisodeDocument.hpp"
#include "episode/LevelContainer.hpp"
#include "episode/kit/LevelKit.hpp"
#include "runtime/library/Symbol.hpp"

namespace cwtest {
namespace {

const char* const HIT = "nuvi1.hitBaby";

class CardHouse : public PartyFixture {
protected:
    // Every test of this fixture starts from 200 seconds, 400 points and bar frame 30, and the
    // numbers they expect are worked out from these.
    void SetUp() override {
        PartyFixture::SetUp();
        startScene(11, 200, 400, 30);
    }
    // The walkthrough's four cards, then its three batches of toys.
    void layCards() {
        // A failed ASSERT leaves only this helper, so the calling test runs on and its own checks
        // fail after it.
        ASSERT_TRUE(walk("cardhouse", [&] { return served("H", "fr_card44"); }));
    }
    void putToys() {
        ASSERT_TRUE(walk("cardhouse", [&] { return served("H", "fr_toys2"); }));
    }
};

// Four cards and three batches of toys make seven wishes of 100 points each, on top of the 400 the
// scene starts with.
TEST_F(CardHouse, SevenServedWishesBuildTheHouseAndHandBackToTheLivingRoom) {
    // What the scene hands over to, for the picture to make ahead: none on the return visit.
    const auto comingScreen = [&] {
        // A parent that is not a LevelContainer casts to null and gives "none", just as a
        // container with no coming screen does.
        auto* container = dynamic_cast<cw::LevelContainer*>(level().parent());
        const rt::ComingScreen* coming = container ? container->comingScreen() : nullptr;
        return coming ? coming->symbol->name : std::string("none");
    };
    EXPECT_EQ(levelClass(), "Festoria_MiniStep");
    EXPECT_EQ(comingScreen(), "Festoria_Step1");
    EXPECT_EQ(text("txtTime"), "03:20");
    EXPECT_EQ(frame("gameBar"), 30);
    layCards();
    ASSERT_TRUE(waitFor([&] { return label("nuvi1") == "clap"; }));
    EXPECT_EQ(frame("nuvi1.houseMC"), 5);
    putToys();
    EXPECT_FALSE(clip("btnPause").mouseEnabled) << "the third toy drop switches the pause button off";
    ASSERT_TRUE(waitFor([&] { return statics().currentLevel == 1; }, 1500));
    EXPECT_EQ(levelClass(), "Festoria_Step1");
    EXPECT_EQ(comingScreen(), "none");
    EXPECT_TRUE(flag("AGAIN_IN_STEP1"));
    // 400 brought in plus 7 x 100 gives 1100.
    EXPECT_EQ(statics().stepScore, 1100);
    // The clock goes back with the seconds left of the 200: some must have been spent, but fewer
    // than 50.
    EXPECT_GT(statics().stepTime, 150);
    EXPECT_LT(statics().stepTime, 200);
    EXPECT_GT(statics().stepHappiness, 30);
}

TEST_F(CardHouse, TheCheeringPlaysThreeTimesBeforeSayingSheBuiltIt) {
    layCards();
    putToys();
    int passes = 0;
    std::string last;
    ASSERT_TRUE(waitFor([&] {
        const std::string now = label("nuvi1");
        // A pass counts when the pose stands on frame 1 and `last` is not yet "start". Seeing
        // frame 1 twice therefore counts once: frames 1, 1, 2, 1 give two passes.
        if (now == "hurray" && clip("nuvi1.pose").currentFrame() == 1 && last != "start")
            ++passes, last = "start";
        // Leaving frame 1 clears the mark, so the next return to it counts as a new pass.
        if (clip("nuvi1.pose").currentFrame() > 1) last = "";
        return now == "doneIt";
    }));
    EXPECT_EQ(passes, 3);
    // The house stood on frame 5 after the four cards, and the three batches of toys bring it to
    // 8.
    EXPECT_EQ(frame("nuvi1.houseMC"), 8);
}

TEST_F(CardHouse, NothingIsTakenBeforeItsWishOpensAndAMissedDropKeepsTheCopy) {
    tapOn("toys");
    EXPECT_FALSE(level().find("Dtoys")->x > 0) << "the heap takes no taps before a toy wish";
    ASSERT_TRUE(waitForWish("bubbleH", "fr_card11"));
    tapOn("hitPlacePickCard");
    auto& kit = dynamic_cast<cw::LevelKit&>(level());
    ASSERT_TRUE(kit.carries("DsingleCard"));
    EXPECT_LT(clip("hitPlacePickCard").x, 0) << "the card place is parked once a card is taken";
    const int bar = frame("gameBar");
    tapOn("toys"); // beside Nuvi: no wrong drop here
    EXPECT_TRUE(kit.carries("DsingleCard"));
    // The bar was read after the card was taken, so this compares the effect of the missed drop
    // alone.
    EXPECT_EQ(frame("gameBar"), bar);
    EXPECT_EQ(kit.gameScore(), 400);
    tapOn(HIT);
    EXPECT_FALSE(kit.carrying());
    EXPECT_EQ(kit.gameScore(), 500);
    EXPECT_EQ(label("nuvi1"), "makingHouse1");
}

TEST_F(CardHouse, TheToyHeapGivesOneBatchPerToyWish) {
    layCards();
    ASSERT_TRUE(waitForWish("bubbleH", "fr_toys"));
    tapOn("toys");
    EXPECT_EQ(frame("Dtoys"), 1);
    // The copy shows the first batch while the heap itself has moved on to its second frame; the
    // next batch moves it to 3.
    EXPECT_EQ(frame("toys"), 2);
    tapOn(HIT);
    EXPECT_FALSE(clip("toys").mouseEnabled) << "the heap rests until the next toy wish";
    serve("fr_toys1", "toys", HIT);
    EXPECT_EQ(frame("toys"), 3);
}

// Built on PartyFixture directly, because CardHouse's SetUp would already start the scene with 200
// seconds.
class CardHouseLate : public PartyFixture {};

TEST_F(CardHouseLate, TheClockRunningOutInTheHouseLosesThePlayerLevelWithItsScore) {
    startScene(11, 6, 300, 10);
    serve("fr_card11", "hitPlacePickCard", HIT);
    ASSERT_TRUE(waitFor([&] { return childNames() == std::vector<std::string>{"youLose"}; }, 400));
    // 300 brought in plus 100 for the one card served; the loss books it under player level 1.
    EXPECT_EQ(statics().totalScore[1], 400);
    EXPECT_FALSE(flag("AGAIN_IN_STEP1"));
}

} // namespace
} // namespace cwtest
