// The frame that the four levels share, on real levels: the bubble delay, the mood ladder and its blink,
// the wrong drop's costs, the pause button, the popup's Next button and the final laugh against the
// clock.

#include "CradleweeFixture.hpp"
#include "tests/kit/PartsForTests.hpp"

#include "levels/cradlewee/Step1_Cradlewee.hpp"
#include "levels/cradlewee/Step4_Cradlewee.hpp"
#include "sound/catalogues/CradleweeSounds.hpp"

namespace cwtest {
namespace {

using S = cw::CradleweeSounds;

class CradleweeFrame : public CradleweeFixture {};

TEST_F(CradleweeFrame, TheFirstWishOfTheLastLevelOpensItsBubbleOnTheTwelfthFrame) {
    startLevel(4);
    ticks(11);
    EXPECT_EQ(frame("hint"), 1);
    EXPECT_EQ(level().nextAction(), "lollypop"); // posted on the 10th frame
    ticks(1);
    EXPECT_EQ(frame("hint"), 2);
    EXPECT_EQ(label("hint.hint"), "lollypop");
}

// The heroine's mood, frame by frame, from the first wish of the last level (posted on frame 10).
struct LadderCase {
    bool hintFlag;
    std::vector<std::pair<int, std::string>> labels; // level frame, label from then on
};
void PrintTo(const LadderCase& c, std::ostream* os) {
    *os << (c.hintFlag ? "watching another bubble" : "alone");
}

class CradleweeLadder : public CradleweeFixture, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(CradleweeLadder, ClimbsEveryEightyFramesOrBlinks) {
    auto& l = startLevel(4);
    l.holdBack(l.nuvi(), GetParam().hintFlag);
    int at = 0;
    for (const auto& [when, expected] : GetParam().labels) {
        ticks(when - 1 - at);
        EXPECT_NE(label("baby1"), expected) << "before frame " << when;
        ticks(1);
        at = when;
        EXPECT_EQ(label("baby1"), expected) << "on frame " << when;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, CradleweeLadder,
    ::testing::Values(LadderCase{false,
                                 {{90, "watch"}, {170, "tense"}, {250, "sob"}, {330, "tense"}, {410, "sob"}}},
                      LadderCase{true, {{90, "watch"}, {170, "normal"}, {250, "watch"}, {330, "normal"}}}),
    [](const auto& info) {
        return info.param.hintFlag ? std::string("withHint") : std::string("withoutHint");
    });

TEST_F(CradleweeFrame, TheSobLoopsUntilTheHeroineLeavesIt) {
    startLevel(4);
    ticks(250);
    ASSERT_EQ(label("baby1"), "sob");
    ticks(40);
    EXPECT_TRUE(playing(S::SOUND_SOB));
    ticks(40);
    ASSERT_EQ(label("baby1"), "tense");
    EXPECT_FALSE(playing(S::SOUND_SOB));
}

// A wrong drop: the copy glides home, and the heroine takes one step that costs the bar two frames.
class CradleweeWrongDrop : public CradleweeFixture {
protected:
    void dropBookAside() {
        press("book");
        ASSERT_TRUE(level().carries("Dbook"));
        press("crib");
        ASSERT_TRUE(level().returning());
        ticks(12);
        ASSERT_FALSE(level().carrying());
    }
};

TEST_F(CradleweeWrongDrop, FourInARowClimbToSobAndCostEightFrames) {
    auto& l = startLevel(4);
    ticks(15);
    l.setBar(50);
    const char* steps[] = {"watch", "tense", "sob", "sob"};
    for (int i = 0; i < 4; ++i) {
        dropBookAside();
        EXPECT_EQ(label("baby1"), steps[i]);
        EXPECT_EQ(l.barFrame(), 48 - 2 * i);
    }
    EXPECT_TRUE(l.child("book").visible);
}

TEST_F(CradleweeWrongDrop, CostsNothingWhileAnotherBubbleIsUpOrTheHeroineIsBusy) {
    auto& l = startLevel(4);
    ticks(15);
    l.setBar(50);
    l.holdBack(l.nuvi(), true);
    dropBookAside();
    l.holdBack(l.nuvi(), false);
    l.closeWish(l.nuvi());
    dropBookAside();
    EXPECT_EQ(label("baby1"), "normal");
    EXPECT_EQ(l.barFrame(), 50);
}

TEST_F(CradleweeWrongDrop, NeverTakesTheBarBelowItsFirstFrame) {
    auto& l = startLevel(4);
    ticks(15);
    l.setBar(2);
    dropBookAside();
    EXPECT_EQ(l.barFrame(), 1);
}

// In the first level the mother and the father grow tense, and cost the bar, while their bubbles ask.
TEST_F(CradleweeWrongDrop, TheFirstLevelsMotherPaysTooWhileHerBubbleAsks) {
    auto& l = startLevel(1);
    ticks(5);
    l.setBar(50);
    l.child("mom2").visible = true;
    clip("mom2").gotoAndStop("normal");
    openOn("hintB1", "mom");
    for (int expected : {48, 46}) {
        press("mobile");
        ASSERT_TRUE(l.carries("Dmobile"));
        press("tv");
        ticks(12);
        EXPECT_EQ(label("mom2"), "tense");
        EXPECT_EQ(l.barFrame(), expected); // Nuvi, eating her lollypop, takes no step of her own
    }
    EXPECT_EQ(frame("mobile"), 1);
}

TEST_F(CradleweeFrame, PauseWhileCarryingDoesNotPauseAndSendsTheCopyHome) {
    startLevel(4);
    ticks(15);
    press("book");
    press("btnPause");
    EXPECT_FALSE(statics().Paused);
    EXPECT_TRUE(level().returning());
}

TEST_F(CradleweeFrame, TheFinalLaughWinsEvenWhenTheClockRunsOutDuringIt) {
    startLevel(4);
    ticks(15);
    auto& l = levelAs<cw::cradlewee::Step4_Cradlewee>();
    l.lookBabyDone(); // the heroine's final laugh begins
    ASSERT_EQ(label("baby1"), "end_laugh");
    scoreboardOf(l).setClock(1, 20);
    press("btnPause"); // refused altogether during the final laugh
    EXPECT_FALSE(statics().Paused);
    ticks(19);
    EXPECT_EQ(l.levelTime(), 0);
    EXPECT_FALSE(l.levelPop());
    ticks(1);
    EXPECT_TRUE(l.levelPop());
    EXPECT_EQ(l.bonusScore(), 0);
    EXPECT_EQ(statics().star, 3);
    EXPECT_EQ(statics().totalScore[4], l.gameScore());
}

TEST_F(CradleweeFrame, NextActsOnlyOnceThePopupRestsOnItsTenthFrame) {
    startLevel(4);
    ticks(15);
    auto& l = levelAs<cw::cradlewee::Step4_Cradlewee>();
    l.lookBabyDone();
    ASSERT_TRUE(tickUntil([&] { return frame("levelUp") == 5; }, 40));
    press("levelUp.scoreBox.btnNext");
    EXPECT_TRUE(doc().container);
    ASSERT_TRUE(tickUntil([&] { return frame("levelUp") == 10; }, 10));
    EXPECT_EQ(label("levelUp.scoreBox.btnNext"), "unlocked");
    EXPECT_EQ(statics().star, 1);
    EXPECT_EQ(statics().totalScore[4], 10 * l.levelTime());
    press("levelUp.scoreBox.btnNext");
    EXPECT_FALSE(doc().container);
    EXPECT_TRUE(doc().youWin);
}

} // namespace
} // namespace cwtest
