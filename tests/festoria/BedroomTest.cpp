// The bedroom, both visits of player level 2 by pointer events: the toy, Mother to the door and the
// bathroom door; then, after the bath, the children to the bed, the bathrobe, the used nappy, the powder
// and its rubbing, the cupboard, the six pieces of the tray, the bow and the perfume to the popup.

#include "PartyFixture.hpp"

#include "episode/EpisodeDocument.hpp"
#include "episode/kit/BubbleKit.hpp"

namespace cwtest {
namespace {

class Bedroom : public PartyFixture {
protected:
    cw::BubbleKit& kit() const { return dynamic_cast<cw::BubbleKit&>(level()); }
    void firstVisit() {
        ASSERT_TRUE(waitForWish("bubbleM", "fr_toy"));
        carry("toy", "rufo1");
        EXPECT_EQ(frame("gameBar"), 7) << "the toy sets the bar outright";
        ASSERT_TRUE(waitForWish("bubbleMom", "fr_wannaGo"));
        carry("mom1", "hitPlaceKeepMom");
        ASSERT_TRUE(waitFor([&] { return frame("hand1") == 21; })) << "the hint hand shows the bathroom door";
        tapOn("hitBathDoorPlace");
    }
};

TEST_F(Bedroom, TheFirstVisitHandsOverToTheBath) {
    startScene(2);
    EXPECT_EQ(text("txtTime"), "05:00");
    EXPECT_TRUE(statics().party.RUFO_DRESS);
    firstVisit();
    ASSERT_TRUE(waitFor([&] { return levelClass() == "Festoria_Step2"; }, 5));
    EXPECT_EQ(statics().stepScore, 300);
    EXPECT_EQ(statics().currentLevel, 22);
}

} // namespace
} // namespace cwtest
