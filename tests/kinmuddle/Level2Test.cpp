// Level 2: the opening that ends in the first wish, a free pick before any wish, the spoon that comes
// onto the pointer by itself, and the nanny's next wish waiting for the end of Rufo's milk laugh.

#include "KinmuddleFixture.hpp"

#include "levels/kinmuddle/Step2_Kinmuddle.hpp"
#include "sound/catalogues/KinmuddleSounds.hpp"

namespace cwtest {
namespace {

using S = cw::KinmuddleSounds;

// Adds nothing to the fixture; it only gives this level's tests their suite name.
class Level2 : public KinmuddleFixture {};

TEST_F(Level2, NuviReadsGetsBoredAndThinksBeforeSheAsksForTheRemote) {
    auto& l = startLevel(2);
    EXPECT_EQ(label("baby1"), "read_comic");
    EXPECT_FALSE(l.shown("comic"));
    // Her labels must come in the order read_comic, bore1, think1, normal. Each wait starts where
    // the last one ended, and the wish stays empty until the thought is over.
    ASSERT_TRUE(until([&] { return label("baby1") == "bore1"; }, 100));
    EXPECT_TRUE(l.shown("comic"));
    ASSERT_TRUE(until([&] { return label("baby1") == "think1"; }, 100));
    EXPECT_EQ(l.nextAction(), "");
    ASSERT_TRUE(until([&] { return l.nextAction() == "h_Dremote"; }, 100));
    EXPECT_EQ(label("baby1"), "normal");
    EXPECT_FALSE(l.nuvi().isWaiting());
    waitOpen("h_Dremote");
}

// Nuvi's spaghetti goes where her plate is drawn: a drop on the drawing serves her.
TEST_F(Level2, TheSpaghettiGoesOnThePlateDrawnForIt) {
    auto& l = startLevel(2);
    playTo("h_DfoodH1");
    press("foodH1");
    ASSERT_TRUE(l.carries("DfoodH1"));
    // Takes the box of what is actually drawn, not the bounds of a drop zone, so the test fails if
    // drawing and drop area drift apart.
    const Drawn plate = drawnBy(l.mc("plateH2"));
    ASSERT_NE(plate.emoji.find("🍽"), std::string::npos) << "her plate is drawn";
    pressAt(plate.box.center().x, plate.box.center().y);
    EXPECT_TRUE(l.shown("foodH2")) << "the spaghetti is on her plate";
}

TEST_F(Level2, TheRemoteTakenBeforeAnyWishFliesHomeWithoutPenalty) {
    auto& l = startLevel(2);
    // Two frames in, nobody has asked for anything yet, so no one is impatient and the miss leaves
    // the bar at 10. Even baby1, whose first wish will be the remote, does not take it now.
    ticks(2);
    l.setBar(10);
    press("remote");
    ASSERT_TRUE(l.carries("Dremote"));
    press("baby1");
    EXPECT_TRUE(l.returning());
    EXPECT_TRUE(playing(S::SOUND_DROP));
    EXPECT_EQ(l.barFrame(), 10);
    ticks(11);
    EXPECT_TRUE(l.shown("remote"));
    EXPECT_FALSE(l.carrying());
}

TEST_F(Level2, ABowlFillsTheSpoonWhichStaysOnThePointerUntilTheNannyTakesIt) {
    auto& l = startLevel(2);
    playTo("m_Dfood1");
    const int score = l.gameScore();
    press("food1");
    EXPECT_EQ(l.gameScore(), score) << "the bowl itself scores nothing";
    // Taps are held from the tap on the bowl until the spoon is on the pointer, and released again
    // by the time it is carried.
    EXPECT_TRUE(l.wishes().tapsHeld());
    EXPECT_EQ(frame("food1"), 2);
    ASSERT_TRUE(until([&] { return l.carries("Dspoon"); }, 30));
    EXPECT_FALSE(l.wishes().tapsHeld());
    EXPECT_EQ(l.dragObject()->currentFrame(), 2);
    EXPECT_EQ(label("hand"), "nanny5");
    ticks(1);
    pressAt(700, 120);
    EXPECT_TRUE(l.carries("Dspoon")) << "a tap elsewhere leaves the spoon where it is";
    EXPECT_FALSE(l.returning());
    press("nanny5");
    EXPECT_FALSE(l.carrying());
    EXPECT_EQ(l.gameScore(), score + 100);
    EXPECT_EQ(label("nanny5"), "try_feed_food1");
    EXPECT_EQ(l.nextAction(), "n_Dfood2");
}

TEST_F(Level2, NuvisToyGivenDuringRufosMilkLaughWaitsForItsEnd) {
    auto& l = startLevel(2);
    playTo("m_milk");
    press("milk");
    ticks(1);
    press("chair.rufo");
    EXPECT_EQ(label("chair.rufo"), "milk");
    waitOpen("h_Dtoy2");
    // Guards the overlap this test depends on: had Rufo finished by now, the toy would be given
    // after his laugh and the delay would go untested.
    ASSERT_EQ(label("chair.rufo"), "milk") << "Rufo still drinks";
    press("toy2");
    ticks(1);
    press("baby2");
    EXPECT_EQ(label("baby2"), "Dtoy2");
    // The next wish is already set, but the wishAnswered timer that leads on to it does not run
    // while Rufo is busy. It starts once he is back to normal, and five frames later he cries and
    // the wish can open.
    EXPECT_EQ(l.nextAction(), "n_toy1");
    EXPECT_FALSE(l.timerRuns("wishAnswered"));
    ASSERT_TRUE(until([&] { return label("chair.rufo") == "laugh"; }, 120));
    ASSERT_TRUE(until([&] { return label("chair.rufo") == "normal"; }, 30)) << "the happy pause ends";
    EXPECT_TRUE(l.timerRuns("wishAnswered"));
    ticks(5);
    EXPECT_EQ(label("chair.rufo"), "cry");
    waitOpen("n_toy1");
}

} // namespace
} // namespace cwtest
