// The bath by pointer events: its twenty steps from the clothes to the bathrobe, the four rubs, the
// hand-back to the bedroom with the clock, score and bar; the clock running out, also in the last laugh.

#include "PartyFixture.hpp"

#include "episode/EpisodeDocument.hpp"
#include "episode/kit/BubbleKit.hpp"

namespace cwtest {
namespace {

class Bath : public PartyFixture {
protected:
    cw::BubbleKit& kit() const { return dynamic_cast<cw::BubbleKit&>(level()); }
    void wish(const std::string& w) {
        ASSERT_TRUE(waitForWish("bubbleH", w, 1000)) << w << " nuvi " << label("nuvi1") << " wish "
                                                    << kit().asker("H").nextAction << " score " << kit().gameScore;
    }
    // Every step up to the bathrobe, which starts the last laugh.
    void playToTheBathrobe() {
        wish("fr_removeCloth");
        carry("rufo1", "hitPlaceKeepCloth");
        wish("fr_onWater");
        tapOn("bathtub.rTab");
        wish("fr_offWater");
        tapOn("bathtub.gTab");
        serve("fr_rufo", "rufo1", "hitPlaceKeepRufo");
        serve("fr_protector", "hitPlacePickProtector", "nuvi1");
        serve("fr_bubbleSoap", "hitPlacePickBubbleSoap", "hitPlaceBubbleSoap");
        serve("fr_liquidSoap", "hitPlacePickLiquidSoap", "hitPlaceLiquidSoap");
        ASSERT_TRUE(waitFor([&] { return frame("hand1") == 19; })) << "the soaped sponge waits";
        tapOn("sponge");
        wish("fr_rubSponge");
        strokeOver("hitPlaceBody1", 7);
        wish("fr_rubHand");
        strokeOver("rufo2", 30);
        serve("fr_turtle", "hitPlacePickTurtle", "hitPlaceKeepTurtle");
        serve("fr_shower", "shower", "nuvi1");
        serve("fr_shampoo", "hitPlacePickShampoo", "hitPlaceShampoo");
        wish("fr_rubShampoo");
        strokeOver("hitPlaceShampoo", 3);
        serve("fr_shower2", "shower", "nuvi1");
        serve("fr_rufo2", "rufo2", "hitPlaceKeepRufo2");
        wish("fr_towel");
        tapOn("towel");
        strokeOver("rufo1", 19);
        wish("fr_takeCap");
        carry("hitPlaceTakeCap", "hitPlaceKeepCap");
        serve("fr_bathrobe", "bathrobe", "rufo1");
    }
};

TEST_F(Bath, TwentyStepsHandTheLevelBackToTheBedroom) {
    startScene(22, 300, 300, 12);
    
    EXPECT_EQ(kit().gameScore, 300);
    playToTheBathrobe();
    EXPECT_EQ(kit().gameScore, 2300);
    ASSERT_TRUE(waitFor([&] { return levelClass() == "Festoria_Step3"; }, 100));
    EXPECT_EQ(statics().stepScore, 2300);
    EXPECT_TRUE(statics().party.AGAIN_IN_BEDROOM);
    EXPECT_EQ(statics().currentLevel, 3);
}

} // namespace
} // namespace cwtest
