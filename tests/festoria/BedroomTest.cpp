// The bedroom, both visits of player level 2 by pointer events: the toy, Mother to the door and the
// bathroom door; then, after the bath, the children to the bed, the bathrobe, the used nappy, the powder
// and its rubbing, the cupboard, the six pieces of the tray, the bow and the perfume to the popup. The
// toy's wrong drop, the clock in both visits, and the popup's Next and Replay.

#include "PartyFixture.hpp"
#include "tests/kit/PartsForTests.hpp"

#include "episode/EpisodeDocument.hpp"
#include "episode/kit/BubbleKit.hpp"

namespace cwtest {
namespace {

class Bedroom : public PartyFixture {
protected:
    cw::BubbleKit& kit() const { return dynamic_cast<cw::BubbleKit&>(level()); }
    void returnVisit(int seconds = 200, int score = 2300, int bar = 30) {
        startScene(3, seconds, score, bar);
        flag("AGAIN_IN_BEDROOM") = true;
        doc().startLevel();
        ticks(1);
    }
    // The first visit's walkthrough to its hand-over to the bath.
    void firstVisit() {
        ASSERT_TRUE(walk("bedroom1", [&] { return served("M", "fr_toy"); }));
        EXPECT_EQ(frame("gameBar"), 7) << "the toy sets the bar outright";
        ASSERT_TRUE(walk("bedroom1", [&] { return levelClass() == "Festoria_Step2"; }));
    }
    // The return visit's walkthrough up to the cupboard's wish, then on through the tray to the perfume.
    void toTheCupboard() {
        ASSERT_TRUE(walk("bedroom2", [&] { return asks("bubbleH", "fr_openCupboard"); }));
    }
    void dressed() {
        ASSERT_TRUE(walk("bedroom2", [&] { return asks("bubbleH", "fr_watch"); }));
        EXPECT_EQ(frame("icons.icons2.icon2"), 5) << "the tie goes back into the tray";
        ASSERT_TRUE(walk("bedroom2", [&] { return label("levelUp") == "end"; }));
    }
    bool waitForPopup() {
        return waitFor([&] { return label("levelUp") == "end" && statics().starFlag; }, 3000);
    }
};

TEST_F(Bedroom, TheFirstVisitHandsOverToTheBath) {
    startScene(2);
    EXPECT_EQ(text("txtTime"), "05:00");
    EXPECT_TRUE(flag("RUFO_DRESS"));
    firstVisit();
    EXPECT_EQ(statics().stepScore, 300);
    EXPECT_EQ(statics().currentLevel, 22);
}

TEST_F(Bedroom, TheReturnVisitDressesRufoToThePopupAndNextGoesOnToLevelThree) {
    returnVisit();
    EXPECT_EQ(text("txtTime"), "03:20");
    EXPECT_FALSE(flag("RUFO_DRESS"));
    toTheCupboard();
    // Bathrobe and bed 200, no points for the bin, 100 a powder spot and 100 a rubbed-in heap.
    EXPECT_EQ(kit().gameScore(), 2300 + 200 + 300 + 300);
    dressed();
    ASSERT_TRUE(waitForPopup());
    EXPECT_EQ(kit().gameScore(), 4000);
    EXPECT_EQ(frame("gameBar"), 100);
    EXPECT_EQ(statics().totalScore[2], 4000 + kit().bonusScore());
    EXPECT_TRUE(flag("RUFO_DRESS") && flag("RUFO_SHOES") && flag("RUFO_KNOT") && flag("RUFO_WATCH"));
    EXPECT_FALSE(flag("RUFO_TIE") || flag("RUFO_NAPPY")) << "the bow replaced the tie, the clothes the nappy";
    tapOn("levelUp.scoreBox.btnNext");
    EXPECT_EQ(statics().currentLevel, 4);
    EXPECT_TRUE(flag("AGAIN_IN_BEDROOM")) << "Next keeps the flags";
}

TEST_F(Bedroom, ReplayFromThePopupClearsRufosFlagsAndStartsTheFirstVisit) {
    returnVisit();
    toTheCupboard();
    dressed();
    ASSERT_TRUE(waitForPopup());
    flag("HEAD_PROTECTOR") = flag("WATER_OVER_BODY") = flag("NUVI_NEW_DRESS") = true;
    tapOn("levelUp.scoreBox.btnReplay");
    ticks(1);
    for (const char* name :
         {"AGAIN_IN_BEDROOM", "HEAD_PROTECTOR", "RUFO_NAPPY", "RUFO_SHOES", "RUFO_TIE", "RUFO_KNOT",
          "RUFO_WATCH", "NUVI_NEW_DRESS", "RUFO_DRESSNAPPY", "WATER_OVER_BODY"})
        EXPECT_FALSE(flag(name)) << name;
    EXPECT_TRUE(flag("RUFO_DRESS") && flag("RUFO_NAPPYNEW"))
        << "the first visit dresses him again, in his everyday clothes";
    EXPECT_EQ(frame("rufo1.rufoy.shirtMc"), 2) << "the everyday shirt";
    EXPECT_EQ(statics().currentLevel, 2);
    EXPECT_EQ(text("txtTime"), "05:00");
    EXPECT_EQ(kit().gameScore(), 0);
    ASSERT_TRUE(waitForWish("bubbleM", "fr_toy"));
}

TEST_F(Bedroom, TheTeddyDroppedBesideRufoFliesHomeAndCostsTheBar) {
    startScene(2);
    kit().setBar(20);
    ASSERT_TRUE(waitForWish("bubbleM", "fr_toy"));
    tapOn("toy");
    tapOn("powder"); // nowhere that wants it
    EXPECT_TRUE(kit().returning());
    EXPECT_EQ(frame("gameBar"), 18);
    EXPECT_EQ(label("rufo1"), "ExpTenseDress");
    ticks(12);
    EXPECT_FALSE(kit().carrying());
    EXPECT_TRUE(clip("toy").visible);
    carry("toy", "rufo1");
    EXPECT_EQ(kit().gameScore(), 100);
}

TEST_F(Bedroom, RubbingThePowderInGivesEachHeapItsPointsAndOpensOneWish) {
    returnVisit();
    serve("fr_pickUs", "hitPlacePickUs", "hitPlaceKeepUs");
    serve("fr_removeBathrobe", "rufo1", "hitPlaceKeepBathrobe");
    serve("fr_nappy1", "hitNappyPlace", "hitDustbinePlace");
    const int before = kit().gameScore();
    EXPECT_EQ(before, 2500) << "the used nappy in the bin gives no points";
    serve("fr_powder", "powder", "hitPlacePowder1");
    ASSERT_TRUE(waitFor([&] { return kit().carries("Dpowder"); }, 20)) << "the powder comes back";
    tapOn("hanger"); // no spot there: the powder stays carried, nothing is charged
    EXPECT_TRUE(kit().carries("Dpowder"));
    EXPECT_FALSE(kit().returning());
    EXPECT_EQ(kit().gameScore(), before + 100);
    tapOn("hitPlacePowder2");
    ASSERT_TRUE(waitFor([&] { return kit().carries("Dpowder"); }, 20));
    tapOn("hitPlacePowder3");
    ASSERT_TRUE(waitForWish("bubbleH", "fr_rubPowder"));
    strokeOver("hitPlacePowder", 20);
    tapOn("hitPlaceOpenCupboard"); // moving off and on again goes on counting
    strokeOver("hitPlacePowder", 8);
    EXPECT_EQ(kit().gameScore(), before + 600);
    ASSERT_TRUE(waitForWish("bubbleH", "fr_openCupboard"));
    EXPECT_TRUE(kit().asker("H").open());
    tapOn("hitPlaceOpenCupboard");
    EXPECT_EQ(kit().gameScore(), before + 700);
    ASSERT_TRUE(waitForWish("bubbleH", "fr_nappy"));
    EXPECT_EQ(kit().gameScore(), before + 700) << "the cupboard opened once";
}

TEST_F(Bedroom, EachVisitIsLostToTheClock) {
    for (bool again : {false, true}) {
        SCOPED_TRACE(again ? "return visit" : "first visit");
        if (again) {
            returnVisit(3, 2300, 30);
        } else {
            startScene(2);
            scoreboardOf(kit()).setSeconds(3);
            ASSERT_TRUE(waitForWish("bubbleM", "fr_toy"));
            tapOn("toy"); // carried when the clock runs out
        }
        ASSERT_TRUE(waitFor([&] { return childNames() == std::vector<std::string>{"youLose"}; }, 200));
        EXPECT_EQ(statics().totalScore[2], again ? 2300 : 0);
    }
}

} // namespace
} // namespace cwtest
