// Level 4: Nuvi's look at her bag that posts the first wish, the bag and the thrown phone that stay in
// hand while the nanny asks for them, a nanny who misses her place, Rufo's phone that dials twice before
// its music wakes the nanny, the night that lets taps through, and the ending that the clock cannot lose.

#include "KinmuddleFixture.hpp"
#include "tests/kit/PartsForTests.hpp"

#include "levels/kinmuddle/Step4_Kinmuddle.hpp"
#include "sound/catalogues/KinmuddleSounds.hpp"

#include "runtime/TextField.hpp"

namespace cwtest {
namespace {

using S = cw::KinmuddleSounds;

// The floor right of the crib: no place, no prop.
constexpr double FLOOR_X = 700, FLOOR_Y = 400;

// Adds nothing to the fixture; it only gives this level's tests their suite name.
class Level4 : public KinmuddleFixture {};

TEST_F(Level4, NuvisLookAtHerBagPostsTheFirstWish) {
    auto& l = startLevel(4);
    EXPECT_EQ(l.tf("txtTime").text, "05:00");
    ticks(3);
    EXPECT_EQ(label("baby1"), "normal");
    ticks(1);
    EXPECT_EQ(label("baby1"), "look_bag") << "the first level timer, on the 4th frame";
    EXPECT_EQ(l.nextAction(), "");
    // The look at the bag comes before the wish: nextAction stays empty while she looks, and by
    // the time h_Dbag is posted her label is back to normal.
    ASSERT_TRUE(until([&] { return l.nextAction() == "h_Dbag"; }, 20));
    EXPECT_EQ(label("baby1"), "normal");
    EXPECT_FALSE(l.nuvi().isWaiting());
    EXPECT_EQ(frame("hintH"), 1);
    ticks(5); // posted behind the frame's bubble step, the delay counts from the next frame
    EXPECT_EQ(frame("hintH"), 2);
    ticks(1);
    EXPECT_EQ(label("hintH"), "canAct");
    EXPECT_EQ(label("hintH.hint"), "h_Dbag");
    EXPECT_TRUE(l.changeExp());
}

TEST_F(Level4, TheThrownPhoneAndTheBagStayInHandWhileTheNannyAsksForThem) {
    auto& l = startLevel(4);
    playTo("n_Dmobile");
    EXPECT_EQ(label("hand"), "mobile1");
    // The phone is picked through its hit zone, not through mobile1, the instance that shows it;
    // mobile1 is hidden while the copy is in hand.
    press("hitMobile1");
    ASSERT_TRUE(l.carries("Dmobile"));
    EXPECT_FALSE(l.shown("mobile1"));
    EXPECT_EQ(label("hand"), "give_nanny2");
    // Set above the first frame so that a penalty would be seen; the miss on the floor must leave
    // it at 10.
    l.setBar(10);
    pressAt(FLOOR_X, FLOOR_Y);
    EXPECT_TRUE(l.carries("Dmobile"));
    EXPECT_FALSE(l.returning());
    EXPECT_FALSE(playing(S::SOUND_DROP));
    EXPECT_EQ(l.barFrame(), 10);
    press("nanny2");
    EXPECT_FALSE(l.carrying());
    EXPECT_EQ(label("nanny2"), "Dmobile");
    EXPECT_EQ(l.nextAction(), "m_Ddog");

    // The phone was served by the test itself, so the walkthrough goes on from the entry after
    // n_Dmobile and plays everything up to the bag.
    playTo("n_Dbag");
    EXPECT_EQ(label("hand"), "click_bag");
    // The bag is a child of baby1, so taking it also changes her own label, unlike a prop that
    // stands alone in the level.
    press("baby1.bag");
    ASSERT_TRUE(l.carries("Dbag"));
    EXPECT_EQ(label("baby1"), "normal") << "the bag has left her hands";
    pressAt(FLOOR_X, FLOOR_Y);
    EXPECT_TRUE(l.carries("Dbag"));
    EXPECT_FALSE(l.returning());
    EXPECT_FALSE(playing(S::SOUND_DROP));
    press("nanny2");
    EXPECT_FALSE(l.carrying());
    EXPECT_EQ(label("nanny2"), "Dbag");
    EXPECT_EQ(l.nextAction(), "n_Dlipstick");
}

TEST_F(Level4, ANannyWhoMissesHerPlaceStaysCarriedAtNoCost) {
    auto& l = startLevel(4);
    playTo("n_nanny1");
    press("nanny1");
    ASSERT_TRUE(l.carries("Dnanny"));
    EXPECT_EQ(label("hand"), "drop_nanny2");
    l.setBar(10);
    pressAt(FLOOR_X, FLOOR_Y);
    EXPECT_TRUE(l.carries("Dnanny"));
    EXPECT_FALSE(l.returning());
    // While the copy is carried the original stays hidden, even after a miss; she appears again
    // only at the place that accepts her, as nanny2.
    EXPECT_FALSE(l.shown("nanny1"));
    EXPECT_EQ(l.barFrame(), 10);
    EXPECT_FALSE(playing(S::SOUND_DROP));
    press("hitNanny2");
    EXPECT_FALSE(l.carrying());
    EXPECT_TRUE(l.shown("nanny2"));
    EXPECT_EQ(l.nextAction(), "n_nanny2");
}

TEST_F(Level4, RufosPhoneDialsTwiceThenItsMusicWakesTheNanny) {
    auto& l = startLevel(4);
    playTo("m_Dmobile");
    // The first tap picks the phone up and the second gives it to Rufo. The wish moves on to
    // n_nanny1 at once, though the nanny sleeps on until the music has started.
    press("mobile");
    press("rufo1");
    EXPECT_EQ(label("rufo1"), "Dmobile");
    EXPECT_EQ(l.nextAction(), "n_nanny1");
    ASSERT_TRUE(until([&] { return playing(S::SOUND_DAILNO); }, 20));
    // loopCntM counts the finished passes: 0 during the first and 2 during the third, when the
    // music replaces the dialling. It is back at 0 once the nanny shakes.
    EXPECT_EQ(l.loopCntM, 0) << "the first pass dials";
    ASSERT_TRUE(until([&] { return playing(S::SOUND_MOBILE); }, 60));
    EXPECT_EQ(l.loopCntM, 2) << "the third pass plays the phone's music";
    EXPECT_EQ(label("nanny1"), "sleep");
    ASSERT_TRUE(until([&] { return label("nanny1") == "shaking"; }, 20));
    EXPECT_EQ(label("rufo1"), "Dmobile1");
    EXPECT_EQ(l.loopCntM, 0);
    waitOpen("n_nanny1");
}

TEST_F(Level4, TheNightLetsTapsThroughAndTheSwitchSoundsBothWays) {
    auto& l = startLevel(4);
    playTo("n_light");
    EXPECT_EQ(label("hand"), "light");
    press("hitLight");
    EXPECT_TRUE(l.shown("darkness"));
    EXPECT_EQ(frame("btnLight"), 2);
    EXPECT_TRUE(playing(S::SOUND_SWITCHON));
    EXPECT_EQ(l.nextAction(), "n_nanny9");
    playTo("n_nanny9");
    // press checks that a tap at this point reaches nanny5, so the test would fail here if the
    // darkness lying over her caught the pointer.
    press("nanny5"); // beneath the night
    ASSERT_TRUE(l.carries("Dnanny"));
    press("hitNanny1");
    EXPECT_EQ(label("nanny1"), "sleep");

    // Goes on from the entry after n_nanny9, which the test has just served, to the wish for
    // turning the light back on.
    playTo("n_light1");
    press("hitLight");
    EXPECT_FALSE(l.shown("darkness"));
    EXPECT_EQ(frame("btnLight"), 1);
    EXPECT_TRUE(playing(S::SOUND_SWITCHON));
    EXPECT_EQ(l.nextAction(), "n_nanny10");
}

TEST_F(Level4, TheNannyFindingNuviUpEndsTheLevelEvenAsTheClockRunsOut) {
    auto& l = startLevel(4);
    playTo("n_nanny11");
    press("nanny4");
    // The last serve: it brings the score to the level's full 4500 and starts the final scene,
    // from which point taps on the level are held.
    press("hitNanny5");
    EXPECT_EQ(l.gameScore(), 4500);
    EXPECT_EQ(label("nanny5"), "i_saw_u");
    EXPECT_TRUE(l.wishes().tapsHeld());
    press("dog");
    EXPECT_FALSE(l.carrying()) << "only the HUD answers taps in the final scene";
    // The scene runs by itself in a fixed order: Nuvi looks at the nanny, cries, Rufo joins in,
    // and the nanny is confused. Each wait allows only a limited number of frames, so a step that
    // fails to come ends the test.
    ASSERT_TRUE(until([&] { return label("baby4") == "look_nanny_nit"; }, 30));
    ASSERT_TRUE(until([&] { return label("baby4") == "cry_sleep"; }, 200));
    EXPECT_TRUE(playing(S::SOUND_CRY));
    // Leaves a single second, 25 frames, in the middle of the scene, so that the clock reaches 0
    // before the popup is up.
    scoreboardOf(l).setClock(1, 0);
    ASSERT_TRUE(until([&] { return label("crib.rufo") == "cry"; }, 10));
    ASSERT_TRUE(until([&] { return label("nanny5") == "confuse"; }, 20));
    ASSERT_TRUE(until([&] { return l.levelTime() == 0; }, 25));
    ASSERT_TRUE(doc().container) << "no time-out in the final scene";
    // The container must outlive both the moment the clock reaches 0 and the wait for the popup,
    // so it is checked after each of them.
    ASSERT_TRUE(until([&] { return l.levelPop(); }, 60));
    ASSERT_TRUE(doc().container) << "no time-out in the final scene";
    EXPECT_EQ(label("nanny5"), "hand_on_head");
    EXPECT_EQ(l.tf("levelUp.scoreBox.levelScore").text, "4500");
    // With the clock at 0 there is no time bonus, so the total is the bare 4500, while the smiley
    // still stands on frame 3.
    EXPECT_EQ(l.tf("levelUp.scoreBox.happyScore").text, "0");
    EXPECT_EQ(frame("levelUp.scoreBox.mySmiley"), 3);
    EXPECT_EQ(statics().totalScore[4], 4500);
}

} // namespace
} // namespace cwtest
