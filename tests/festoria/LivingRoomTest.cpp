// The living room, both visits of player level 1 by pointer taps: the car ride, the remote and the
// cards, the card house between, the aunt's visit to the popup; the remote's wrong drop, the clock
// running out, and the popup's Next and Replay.

#include "PartyFixture.hpp"
#include "tests/kit/PartsForTests.hpp"

#include "episode/EpisodeDocument.hpp"
#include "episode/kit/BubbleKit.hpp"

namespace cwtest {
namespace {

class LivingRoom : public PartyFixture {
protected:
    // The cast is to a reference, so it throws std::bad_cast when the running level is not a
    // BubbleKit, for instance once the scene has ended.
    cw::BubbleKit& kit() const { return dynamic_cast<cw::BubbleKit&>(level()); }
    bool waitForBubble(const std::string& bubble, const std::string& wish) {
        return waitForWish(bubble, wish);
    }
    // Each scene by its walkthrough: the first visit to its hand-over to the card house, the card house
    // back to the living room, the return visit to the card for Nuvi.
    void firstVisit() {
        // This stops at the moment the car wish is served, so that the bar is read before a later
        // serve can move it. An ASSERT in these helpers leaves only the helper, and the calling
        // test goes on to its next check.
        ASSERT_TRUE(walk("livingroom1", [&] { return served("H", "fr_car"); }));
        EXPECT_EQ(frame("gameBar"), 7) << "the car sets the bar outright";
        ASSERT_TRUE(walk("livingroom1", [&] { return levelClass() == "Festoria_MiniStep"; }));
    }
    void cardHouse() {
        ASSERT_TRUE(walk("cardhouse", [&] { return levelClass() == "Festoria_Step1"; }));
    }
    void returnVisit() {
        ASSERT_TRUE(walk("livingroom2", [&] { return served("H", "fr_card2"); }));
    }
    // The popup reaches its end label before the stars have shown, and Replay does nothing until
    // they have, so both conditions are needed before a button is tapped.
    bool waitForPopup() {
        return waitFor([&] { return label("levelUp") == "end" && statics().starFlag; }, 1500);
    }
};

TEST_F(LivingRoom, BothVisitsAndTheCardHouseWinPlayerLevelOne) {
    startScene(1);
    EXPECT_EQ(text("txtTime"), "05:00");
    firstVisit();
    // The score grows by 400 on the first visit, 700 in the card house (1100) and 700 on the
    // return visit (1800).
    EXPECT_EQ(statics().stepScore, 400);
    cardHouse();
    EXPECT_EQ(kit().gameScore(), 1100);
    EXPECT_FALSE(label("nuvi11") == "normal") << "the return visit starts without the car ride";
    returnVisit();
    ASSERT_TRUE(waitForPopup());
    EXPECT_EQ(kit().gameScore(), 1800);
    // More than 180 seconds are left, so ten points a second would exceed the score. The cap gives
    // 1800 - 80 = 1720, and the total is 1800 + 1720 = 3520.
    EXPECT_GT(kit().levelTime() * 10, 1800) << "the bonus is capped to the score less 80";
    EXPECT_EQ(kit().bonusScore(), 1720);
    EXPECT_EQ(statics().totalScore[1], 3520);
    EXPECT_EQ(statics().levelStar[1], 3);
    EXPECT_EQ(frame("gameBar"), 100);
    tapOn("levelUp.scoreBox.btnNext");
    EXPECT_EQ(statics().currentLevel, 2);
    ASSERT_TRUE(doc().tutorial);
    EXPECT_EQ(doc().tutorial->currentFrame(), 2);
}

TEST_F(LivingRoom, ReplayFromThePopupStartsTheFirstVisitAfresh) {
    startScene(1, 90, 1100, 40);
    // The flag must be set before the level starts again, since it decides which visit is built.
    // The carried 90 seconds, 1100 points and bar of 40 are still in the statics for this second
    // start.
    flag("AGAIN_IN_STEP1") = true;
    doc().startLevel();
    ticks(1);
    EXPECT_EQ(text("txtTime"), "01:30");
    EXPECT_EQ(frame("gameBar"), 40);
    returnVisit();
    ASSERT_TRUE(waitForPopup());
    tapOn("levelUp.scoreBox.btnReplay");
    ticks(1);
    // Replay drops the flag together with the carried values: the clock is back at five minutes,
    // not 01:30, the score is 0, not 1100, and the car is asked for again.
    EXPECT_FALSE(flag("AGAIN_IN_STEP1"));
    EXPECT_EQ(text("txtTime"), "05:00");
    EXPECT_EQ(kit().gameScore(), 0);
    ASSERT_TRUE(waitForWish("bubbleH", "fr_car"));
}

TEST_F(LivingRoom, TheRemoteDroppedBesideMotherFliesHomeAndCostsTheOpenWishes) {
    startScene(1);
    // A scene started with the defaults has its bar at 1, too low to show a fall of two frames.
    kit().setBar(20);
    ASSERT_TRUE(waitForWish("bubbleH", "fr_car"));
    tapOn("remote");
    ASSERT_TRUE(kit().carries("Dremote"));
    tapOn("door"); // nowhere that wants it
    EXPECT_TRUE(kit().returning());
    // The car wish is open, so the wrong drop takes the bar from 20 to 18 and makes Nuvi tense.
    EXPECT_EQ(frame("gameBar"), 18);
    EXPECT_EQ(label("nuvi11"), "tense");
    ticks(12);
    EXPECT_FALSE(kit().carrying());
    EXPECT_TRUE(clip("remote").visible);
}

TEST_F(LivingRoom, LiftedNuviStaysOnThePointerUntilTheCar) {
    startScene(1);
    ASSERT_TRUE(waitForWish("bubbleH", "fr_car"));
    tapOn("nuvi11");
    // The bar is read after Nuvi is lifted, so the comparison covers just the tap on the remote,
    // which neither swaps what is carried nor counts as a wrong drop.
    const int bar = frame("gameBar");
    tapOn("remote");
    EXPECT_TRUE(kit().carries("Dnuvi"));
    EXPECT_EQ(frame("gameBar"), bar);
    EXPECT_FALSE(kit().returning());
    tapOn("hitPlaceCar");
    EXPECT_EQ(label("car"), "driving");
    EXPECT_EQ(kit().gameScore(), 100);
}

TEST_F(LivingRoom, TheCarKeepsDrivingUntilTheTvIsOn) {
    startScene(1);
    serve("fr_car", "nuvi11", "hitPlaceCar");
    ASSERT_TRUE(waitForWish("bubbleM", "fr_remote"));
    // Mother's wish is left open for the whole wait, which shows that time alone does not stop the
    // car.
    EXPECT_FALSE(waitFor([&] { return label("car") != "driving"; }, 200)) << "no carpet wish without the TV";
    // The serve helper waits on Nuvi's bubble, so Mother's remote is carried to her directly.
    carry("remote", "mom1");
    ASSERT_TRUE(waitForWish("bubbleH", "fr_carpet"));
    EXPECT_EQ(frame("television"), 2);
}

TEST_F(LivingRoom, TheClockRunningOutLosesWithTheScoreOfThatMoment) {
    startScene(1, 4, 600, 30);
    flag("AGAIN_IN_STEP1") = true;
    doc().startLevel();
    ticks(1);
    ASSERT_TRUE(waitFor([&] { return frame("hand1") == 6; }));
    // This is the one tap before the clock runs out, and it earns 100: the carried 600 becomes the
    // 700 kept in the total, with no bonus for a lost scene.
    tapOn("door");
    ASSERT_TRUE(waitFor([&] { return childNames() == std::vector<std::string>{"youLose"}; }, 200));
    EXPECT_EQ(statics().totalScore[1], 700);
}

TEST_F(LivingRoom, AWrongDropWithNoWishOpenSendsTheRemoteHomeFreeOfCharge) {
    startScene(1);
    kit().setBar(20);
    // With no bubble open the remote can still be lifted, and the wrong drop still sends it back,
    // but the bar stays at 20 and Nuvi stays normal.
    ticks(2); // before Nuvi's first bubble opens
    tapOn("remote");
    tapOn("mom1"); // Mother has not asked for it yet
    EXPECT_TRUE(kit().returning());
    EXPECT_EQ(frame("gameBar"), 20);
    EXPECT_EQ(label("nuvi11"), "normal");
    EXPECT_EQ(kit().gameScore(), 0);
}

TEST_F(LivingRoom, TheRemoteOnMotherBeforeHerBubbleOpensIsAWrongDrop) {
    startScene(1);
    // The helper returns right after the drop on the car, without waiting for Mother's bubble. The
    // 100 points checked below are the car's alone.
    serve("fr_car", "nuvi11", "hitPlaceCar");
    tapOn("remote");
    tapOn("mom1");
    EXPECT_TRUE(kit().returning());
    EXPECT_EQ(label("mom1"), "normal");
    EXPECT_EQ(kit().gameScore(), 100);
}

TEST_F(LivingRoom, TheFinalLaughCannotBeLostToTheClockAndThenEarnsNoBonus) {
    startScene(1, 90, 1100, 40);
    flag("AGAIN_IN_STEP1") = true;
    doc().startLevel();
    ticks(1);
    returnVisit();
    ASSERT_TRUE(waitFor([&] { return kit().endFlag(); }, 1500));
    EXPECT_FALSE(clip("btnPause").mouseEnabled);
    tapOn("remote");
    EXPECT_FALSE(kit().carrying()) << "no pick once Nuvi has the card";
    // The clock is cut to one second only after the end flag is up. It then runs down to 0 during
    // the laugh, yet the popup comes instead of the lose screen.
    scoreboardOf(kit()).setSeconds(1);
    ASSERT_TRUE(waitForPopup());
    EXPECT_EQ(kit().levelTime(), 0);
    // No seconds are left to pay for, so the total is the bare score, 1100 carried plus 700 from
    // this visit, and it earns one star where the full run earns three.
    EXPECT_EQ(kit().bonusScore(), 0);
    EXPECT_EQ(statics().totalScore[1], 1800);
    EXPECT_EQ(statics().levelStar[1], 1);
}

} // namespace
} // namespace cwtest
