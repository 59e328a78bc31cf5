// The bath by pointer events: its twenty steps from the clothes to the bathrobe, the four rubs, the
// hand-back to the bedroom with the clock, score and bar; the clock running out, also in the last laugh.

#include "PartyFixture.hpp"
#include "tests/kit/PartsForTests.hpp"

#include "episode/EpisodeDocument.hpp"
#include "episode/kit/BubbleKit.hpp"

namespace cwtest {
namespace {

// Starts scene 22 directly with a chosen clock, score and bar, then plays it to one of two ends:
// the hand-back to the bedroom or the lost screen. Two tests share the walkthrough to the
// bathrobe, while the others make their moves one at a time. Results after an end are read from
// the statics, because by then the bath is no longer the running level.
class Bath : public PartyFixture {
protected:
    // Looks up the current level on each call, so after the hand-back it would give the bedroom's
    // kit. The reference cast throws if the level is not a BubbleKit.
    cw::BubbleKit& kit() const { return dynamic_cast<cw::BubbleKit&>(level()); }
    // A failed assertion here leaves only this helper; the calling test carries on.
    void wish(const std::string& w) {
        ASSERT_TRUE(waitForWish("bubbleH", w, 1000))
            << w << " nuvi " << label("nuvi1") << " wish " << kit().asker("H").nextAction() << " score "
            << kit().gameScore();
    }
    // The walkthrough up to the bathrobe, which starts the last laugh.
    void playToTheBathrobe() {
        ASSERT_TRUE(walk("bath", [&] { return served("H", "fr_bathrobe"); }));
    }
};

TEST_F(Bath, TwentyStepsHandTheLevelBackToTheBedroom) {
    startScene(22, 300, 300, 12);

    EXPECT_EQ(kit().gameScore(), 300);
    playToTheBathrobe();
    // Twenty steps at 100 points each on top of the carried 300.
    EXPECT_EQ(kit().gameScore(), 2300);
    ASSERT_TRUE(waitFor([&] { return levelClass() == "Festoria_Step3"; }, 100));
    EXPECT_EQ(statics().stepScore, 2300);
    EXPECT_TRUE(flag("AGAIN_IN_BEDROOM"));
    EXPECT_EQ(statics().currentLevel, 3);
}

TEST_F(Bath, TheClockRunningOutLosesWithTheCarriedScore) {
    startScene(22, 3, 900, 12);
    wish("fr_removeCloth");
    tapOn("rufo1");
    // The clothes are still in hand, so the step has not paid and the score stays at 900.
    ASSERT_TRUE(kit().carries("Dcloth"));
    ASSERT_TRUE(waitFor([&] { return childNames() == std::vector<std::string>{"youLose"}; }, 200));
    // Scene 22 belongs to player level 2, so its total is filed under 2.
    EXPECT_EQ(statics().totalScore[2], 900);
    EXPECT_FALSE(flag("AGAIN_IN_BEDROOM")) << "no hand-back";
}

TEST_F(Bath, ATimeOutDuringTheLastLaughLosesTheLevel) {
    startScene(22, 300, 300, 12);
    playToTheBathrobe();
    ASSERT_EQ(label("nuvi1"), "laugh21");
    EXPECT_FALSE(clip("btnPause").mouseEnabled);
    // Cuts the clock short after the last step has paid, so the loss still records 300 + 2000.
    scoreboardOf(kit()).setSeconds(1);
    ASSERT_TRUE(waitFor([&] { return childNames() == std::vector<std::string>{"youLose"}; }, 60));
    EXPECT_FALSE(flag("AGAIN_IN_BEDROOM"));
    EXPECT_EQ(statics().totalScore[2], 2300);
}

TEST_F(Bath, TheSpongeMakesRufoCryOnItsThirdMoveAndEndsOnItsSeventh) {
    startScene(22, 300, 300, 12);
    wish("fr_removeCloth");
    carry("rufo1", "hitPlaceKeepCloth");
    wish("fr_onWater");
    tapOn("bathtub.gTab"); // the wrong tap: nothing
    EXPECT_EQ(kit().gameScore(), 400);
    tapOn("bathtub.rTab");
    wish("fr_offWater");
    tapOn("bathtub.gTab");
    serve("fr_rufo", "rufo1", "hitPlaceKeepRufo");
    serve("fr_protector", "hitPlacePickProtector", "nuvi1");
    EXPECT_TRUE(flag("HEAD_PROTECTOR") || waitFor([&] { return flag("HEAD_PROTECTOR"); }, 20));
    serve("fr_bubbleSoap", "hitPlacePickBubbleSoap", "hitPlaceBubbleSoap");
    serve("fr_liquidSoap", "hitPlacePickLiquidSoap", "hitPlaceLiquidSoap");
    ASSERT_TRUE(waitFor([&] { return frame("hand1") == 19; }));
    tapOn("sponge");
    wish("fr_rubSponge");
    const int before = kit().gameScore();
    strokeOver("hitPlaceBody1", 2);
    EXPECT_EQ(label("rufo2"), "normal");
    strokeOver("hitPlaceBody1", 1);
    EXPECT_EQ(label("rufo2"), "crying");
    EXPECT_EQ(label("nuvi1"), "tenseRufo");
    // The third move pays the 100 points; moves four to seven add nothing, and the seventh takes
    // the sponge out of the hand.
    EXPECT_EQ(kit().gameScore(), before + 100);
    strokeOver("hitPlaceBody1", 3);
    EXPECT_TRUE(kit().carries("Dsponge"));
    EXPECT_EQ(kit().gameScore(), before + 100);
    strokeOver("hitPlaceBody1", 1);
    EXPECT_FALSE(kit().carrying());
    wish("fr_rubHand");
    EXPECT_EQ(label("nuvi1"), "tense");
}

} // namespace
} // namespace cwtest
