// Level 1: the clock and the nanny's first request, wrong drops and their price, characters that stay
// carried, the fill bar, the shower's countdown, a thought that holds its request back, the dustbin's
// lid, and the two ends: the clock and the final laugh.

#include "KinmuddleFixture.hpp"
#include "tests/kit/PartsForTests.hpp"

#include "levels/kinmuddle/Step1_Kinmuddle.hpp"
#include "sound/catalogues/KinmuddleSounds.hpp"

#include "runtime/Stage.hpp"
#include "runtime/TextField.hpp"

namespace cwtest {
namespace {

using S = cw::KinmuddleSounds;

// Adds nothing to the fixture: it names the suite and is the base that the two parameterised
// suites below join with their own parameter type.
class Level1 : public KinmuddleFixture {};

TEST_F(Level1, TheClockShowsSixMinutesAndTheNannyAsksOnFrame45) {
    // startLevel returns before frame 1 has run, so the ticks add up to frame numbers: 24 + 1 + 19
    // + 1 = 45. The clock's first second falls on the 25th tick, so a second is 25 frames
    // throughout these tests.
    auto& l = startLevel(1);
    EXPECT_EQ(l.tf("txtTime").text, "06:00");
    ticks(24);
    EXPECT_EQ(l.tf("txtTime").text, "06:00");
    ticks(1);
    EXPECT_EQ(l.tf("txtTime").text, "05:59");
    ticks(19);
    EXPECT_EQ(l.nextAction(), "");
    ticks(1); // frame 45
    EXPECT_EQ(l.nextAction(), "n_nanny1");
    EXPECT_EQ(label("nanny1"), "normal_rufo");
    EXPECT_FALSE(l.nanny().isWaiting());
    // The wish is posted on frame 45 but its bubble lags behind: still on its frame 1 at 48, on
    // frame 2 at 49, and open for serving at 50.
    ticks(3);
    EXPECT_EQ(frame("hintN"), 1);
    ticks(1); // frame 49: the bubble plays from its frame 2
    EXPECT_EQ(frame("hintN"), 2);
    ticks(1);
    EXPECT_EQ(label("hintN"), "canAct");
    EXPECT_EQ(label("hintN.hint"), "n_nanny1");
    EXPECT_EQ(label("hand"), "nanny1");
    EXPECT_TRUE(l.changeExp());
}

// A missed drop of the free colour tray while the nanny waits for her first request.
struct Miss {
    // Becomes the suffix of the test's name, so it may hold only letters and digits and must
    // differ from row to row.
    const char* name;
    bool bubbleOpen;
    // When set, the test makes Nuvi impatient by hand, since only the nanny has asked for
    // something this early.
    bool nuviWaits;
    // Frames of the fill bar, set just before the pick and read straight after the miss.
    int barBefore, barAfter;
    const char* nanny; // the nanny's label after the miss
    const char* nuvi;
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Miss; a
// failure then prints the row's name instead of its raw bytes.
void PrintTo(const Miss& m, std::ostream* os) {
    *os << m.name;
}

class WrongDrop : public Level1, public ::testing::WithParamInterface<Miss> {};

TEST_P(WrongDrop, TheCopyFliesHomeAndTheImpatientPayOnceTheBubbleHasOpened) {
    const Miss& m = GetParam();
    auto& l = startLevel(1);
    ASSERT_TRUE(until([&] { return l.nextAction() == "n_nanny1"; }));
    // Without this wait the wish is posted but its bubble is still closed, which is the case where
    // a miss costs nothing.
    if (m.bubbleOpen) waitOpen("n_nanny1");
    l.setBar(m.barBefore);
    if (m.nuviWaits) l.impatient(l.nuvi());
    press("colorTray");
    ASSERT_TRUE(l.carries("DcolorTray"));
    EXPECT_FALSE(l.shown("colorTray"));
    pressAt(400, 120); // the empty floor
    // The price is taken at the moment of the miss, while the copy is still gliding home, so the
    // bar and both moods are checked before any further tick.
    EXPECT_TRUE(l.returning());
    EXPECT_TRUE(playing(S::SOUND_DROP));
    EXPECT_EQ(l.barFrame(), m.barAfter);
    EXPECT_EQ(label("nanny1"), m.nanny);
    EXPECT_EQ(label("baby1"), m.nuvi);
    // At 25 frames a second the glide takes 0.4 * 25 = 10 frames, so after 11 ticks it is over;
    // only then does the tray itself show again.
    ticks(11); // the glide of 0.4 seconds
    EXPECT_FALSE(l.carrying());
    EXPECT_TRUE(l.shown("colorTray"));
    EXPECT_EQ(l.gameScore(), 0);
}

// Each impatient character costs two frames: one takes 10 to 8, two take 10 to 6. The bar stops at
// frame 1, so 2 goes to 1 and not to 0.
INSTANTIATE_TEST_SUITE_P(
    Level1, WrongDrop,
    ::testing::Values(Miss{"BeforeItsBubbleOpened", false, false, 10, 10, "normal_rufo", "normal"},
                      Miss{"OnceItOpened", true, false, 10, 8, "tense_rufo", "normal"},
                      Miss{"NeverBelowTheFirstFrame", true, false, 2, 1, "tense_rufo", "normal"},
                      Miss{"WithBothImpatient", true, true, 10, 6, "tense_rufo", "tense"}),
    [](const auto& info) { return info.param.name; });

// A missed drop of a copy picked from a stack: the stack stepped one frame on at the pick; the milk and
// the apple step back as their copy lands home, the paper and the tissues stay where the pick left them.
struct StackMiss {
    // The wish to play up to, the stack's instance in the level, and the name the carrier gives
    // the copy picked from it.
    const char *wish, *home, *copy;
    // Frames the stack steps back when the copy lands: 1 or 0.
    int back;
};
void PrintTo(const StackMiss& m, std::ostream* os) {
    *os << m.home;
}

class StackWrongDrop : public Level1, public ::testing::WithParamInterface<StackMiss> {};

TEST_P(StackWrongDrop, OnlyTheMilkAndTheAppleStepBack) {
    const StackMiss& m = GetParam();
    auto& l = startLevel(1);
    playTo(m.wish);
    waitOpen(m.wish);
    // Read before the pick, because the pick itself moves the stack one frame on.
    const int before = frame(m.home);
    press(m.home);
    ASSERT_TRUE(l.carries(m.copy));
    EXPECT_EQ(frame(m.home), before + 1);
    pressAt(400, 120); // the empty floor
    ASSERT_TRUE(l.returning());
    ticks(11);
    EXPECT_FALSE(l.carrying());
    // With back = 1 the stack is at its old frame again (before + 1 - 1); with back = 0 it stays
    // one frame further on.
    EXPECT_EQ(frame(m.home), before + 1 - m.back);
}

INSTANTIATE_TEST_SUITE_P(Level1, StackWrongDrop,
                         ::testing::Values(StackMiss{"h_paper1", "paper", "Dpaper", 0},
                                           StackMiss{"n_tissue", "tissue", "Dtissue", 0},
                                           StackMiss{"n_milk1", "milk", "Dmilk", 1},
                                           StackMiss{"n_apple", "apple", "Dapple", 1}),
                         [](const auto& info) { return std::string(info.param.home); });

TEST_F(Level1, ACarriedCharacterStaysOnThePointerUntilSheReachesHerPlace) {
    auto& l = startLevel(1);
    waitOpen("n_nanny1");
    // A bar well above its first frame lets a penalty show: with the bubble open, a missed tray
    // would take it from 10 to 8.
    l.setBar(10);
    press("nanny1");
    ASSERT_TRUE(l.carries("Dnanny"));
    EXPECT_EQ(frame("hintN"), 1) << "her bubble closes as she is picked up";
    // The same floor point that sends the colour tray home in WrongDrop leaves her on the pointer,
    // with no sound and no cost.
    pressAt(400, 120);
    EXPECT_TRUE(l.carries("Dnanny"));
    EXPECT_FALSE(l.returning());
    EXPECT_FALSE(playing(S::SOUND_DROP));
    EXPECT_EQ(l.barFrame(), 10);
    press("hitNanny2");
    EXPECT_FALSE(l.carrying());
    EXPECT_EQ(l.gameScore(), 100);
    EXPECT_TRUE(l.shown("nanny2"));
    EXPECT_TRUE(l.standsAt("N", 2));
    EXPECT_EQ(l.nextAction(), "n_rufo1");
}

TEST_F(Level1, ServesFillTheBarTwoThenOneThenTwoFrames) {
    auto& l = startLevel(1);
    // playTo stops just before the first tap of n_nanny2, so exactly the serves before it have
    // been counted.
    playTo("n_nanny2"); // three served: the nanny carried, Rufo laid down, the colours given
    EXPECT_EQ(l.gameScore(), 300);
    // The bar starts on frame 1 and the three serves add 2, 1 and 2 frames, which makes 6.
    EXPECT_EQ(l.barFrame(), 1 + 2 + 1 + 2);
}

TEST_F(Level1, TheShowerCountsDownFromTenAndLetsNuviOutOnItsFiftyEighthFrame) {
    auto& l = startLevel(1);
    playTo("h_baby4");
    press("baby2");
    ticks(1);
    const int bar = l.barFrame();
    // Dropping her on the zone starts the countdown, so the ticks below count from here: 12 show
    // "09", 12 + 45 = 57 show "00" with the bath still closed, and the 58th lets her out.
    press("hitBaby3");
    EXPECT_EQ(frame("bath"), 3);
    EXPECT_TRUE(l.shown("ShowerTimer"));
    ticks(12);
    EXPECT_EQ(l.tf("ShowerTimer.timeS").text, "09");
    ticks(45);
    EXPECT_EQ(l.tf("ShowerTimer.timeS").text, "00");
    EXPECT_EQ(frame("bath"), 3);
    ticks(1); // the 58th frame
    EXPECT_EQ(frame("bath"), 2);
    EXPECT_FALSE(l.shown("ShowerTimer"));
    EXPECT_TRUE(l.shown("baby3"));
    EXPECT_EQ(label("baby3"), "come_out");
    EXPECT_LE(l.barFrame(), bar + 1) << "the shower shares the fill window's counter";
}

TEST_F(Level1, ATapOnNuviWhileHerThoughtShowsIsRefused) {
    auto& l = startLevel(1);
    playTo("h_color");
    press("baby2.color");
    // The wish is already h_baby2 while the bubble still shows the thought, so nextAction alone
    // cannot tell whether she may be served; the picture in the bubble must be checked as well.
    ASSERT_TRUE(until([&] { return label("hintH") == "canAct" && label("hintH.hint") == "think2"; }));
    EXPECT_EQ(l.nextAction(), "h_baby2");
    const int score = l.gameScore();
    press("baby2");
    EXPECT_EQ(l.gameScore(), score);
    EXPECT_EQ(label("baby2"), "think_colorHand");
    // waitOpen also compares the bubble's picture with the wish, so it passes only once the
    // thought has given way to the request. The same tap then scores.
    waitOpen("h_baby2");
    press("baby2");
    EXPECT_EQ(l.gameScore(), score + 100);
    EXPECT_EQ(label("baby2"), "color_dress");
}

TEST_F(Level1, TheDustbinOpensOnlyWhileTheBallIsOverIt) {
    auto& l = startLevel(1);
    playTo("n_bola");
    press("bola1");
    ASSERT_TRUE(l.carries("Dbola1"));
    const rt::Point bin = l.child("hitDustbin").getBounds(nullptr).center();
    // Only a move, with no press or release: the lid follows the pointer's position while the ball
    // is carried, and the ball stays in hand.
    rt::Stage::current().pointerMove(bin.x, bin.y);
    EXPECT_EQ(frame("dustbin"), 2);
    EXPECT_TRUE(playing(S::SOUND_DUSTBIN));
    rt::Stage::current().pointerMove(400, 120);
    EXPECT_EQ(frame("dustbin"), 1);
}

TEST_F(Level1, TheClockLosesTheLevelWithItsScoreAloneAndDropsWhatIsCarried) {
    auto& l = startLevel(1);
    waitOpen("n_nanny1");
    // Holds a share in the level, because the time-out empties the container; the reads through l
    // at the end of the test need the level to be still alive.
    const auto kept = doc().container->step;
    press("colorTray");
    scoreboardOf(l).setPoints(300);
    // One second with none of its frames used up, so the 25 ticks below bring the time-out.
    scoreboardOf(l).setClock(1, 0);
    ticks(25);
    EXPECT_FALSE(doc().container);
    EXPECT_TRUE(doc().youLose);
    EXPECT_EQ(statics().totalScore[1], 300);
    EXPECT_EQ(statics().starCount, 0);
    EXPECT_FALSE(l.carrying());
    EXPECT_FALSE(l.carrier().picksAllowed());
}

TEST_F(Level1, TheFinalLaughWinsEvenWhenTheClockRunsOutDuringIt) {
    auto& l = startLevel(1);
    ticks(1);
    // Score and final pose are set directly instead of playing the whole level; startHappy then
    // begins the ending itself.
    scoreboardOf(l).setPoints(5200);
    l.show("baby6");
    l.send("baby6", "end_laugh");
    l.startHappy();
    // 20 of the last second's 25 frames are already used, so the clock reaches 0 after 5 ticks, in
    // the middle of the laugh.
    scoreboardOf(l).setClock(1, 20);
    ticks(5);
    EXPECT_EQ(l.levelTime(), 0);
    ASSERT_TRUE(doc().container) << "no time-out while Nuvi laughs";
    ticks(15);
    EXPECT_TRUE(l.levelPop());
    // No time is left, so the bonus is 0 and the total stays at 5200, yet the smiley is still on
    // frame 3.
    EXPECT_EQ(l.tf("levelUp.scoreBox.happyScore").text, "0");
    EXPECT_EQ(frame("levelUp.scoreBox.mySmiley"), 3);
    EXPECT_EQ(statics().totalScore[1], 5200);
    EXPECT_EQ(l.barFrame(), 100);
    press("levelUp.scoreBox.btnNext");
    EXPECT_TRUE(doc().container) << "Next waits for the popup's frame 15";
    ASSERT_TRUE(until([&] { return frame("levelUp") == 15; }, 20));
    press("levelUp.scoreBox.btnNext");
    EXPECT_FALSE(doc().container);
    ASSERT_TRUE(doc().tutorial);
    EXPECT_EQ(statics().currentLevel, 2);
}

} // namespace
} // namespace cwtest
