// The frame all four levels share: the clock that shows a fixed time, the closed bubble that hides its
// wish, the pause button's refusals, the popup's play-in and its three buttons with the episode statics
// they write.

#include "OutingFixture.hpp"

#include "episode/Screen.hpp"
#include "runtime/TextField.hpp"

namespace kotest {
namespace {

class Frame : public OutingFixture {};

struct ClockCase {
    int level;
    const char* shown;
};

TEST_F(Frame, TheClockShowsItsStartAllLevelLong) {
    for (const ClockCase c : {ClockCase{1, "03:00"}, {2, "04:00"}, {3, "04:00"}, {4, "04:00"}}) {
        startLevel(c.level);
        const int start = kit().levelTime();
        tick(400);
        EXPECT_EQ(running()->tf("txtTime").text, c.shown) << "level " << c.level;
        EXPECT_EQ(kit().levelTime(), start) << "level " << c.level;
    }
}

TEST_F(Frame, AClosedBubbleDoesNotShowTheWishItsHintStandsOn) {
    startLevel(1);
    level1UpToWantNuvi();
    auto& hint = running()->child("bubbleM.hint");
    EXPECT_TRUE(hint.visible);
    tap("nuvi");
    tapOver("hitPlace"); // served: the bubble closes on frame 1, its hint still on "wantNuvi"
    EXPECT_EQ(frame("bubbleM"), 1);
    EXPECT_EQ(label("bubbleM.hint"), "wantNuvi");
    EXPECT_FALSE(hint.visible);
    until("M", "giveCard");
    EXPECT_TRUE(hint.visible);
}

TEST_F(Frame, ThePauseButtonIsRefusedWhileACopyIsCarried) {
    startLevel(1);
    level1UpToWantNuvi();
    tap("nuvi");
    ASSERT_TRUE(kit().carrying());
    tapOver("hud.btnPause"); // under the cover that takes the taps while something is carried
    EXPECT_FALSE(statics().Paused);
    tapOver("hitPlace");
    tap("hud.btnPause");
    EXPECT_TRUE(statics().Paused);
    EXPECT_LT(find("bigHand")->x, 0);
}

TEST_F(Frame, PopupButtonsWaitForItsRestAndNextLeadsOn) {
    startLevel(1);
    ASSERT_TRUE(walk("level1", [&] { return kit().endGame(); }));
    ASSERT_TRUE(tickUntil([&] { return find("levelUp.btnNext") != nullptr; }, 30));
    tapOver("levelUp.btnNext"); // the popup still plays in
    EXPECT_TRUE(running());
    ASSERT_TRUE(tickUntil([&] { return label("levelUp") == "end"; }, 30));
    tapOver("hud.btnPause"); // refused while the popup is up
    EXPECT_FALSE(statics().Paused);
    tap("levelUp.btnNext");
    EXPECT_FALSE(running());
    EXPECT_EQ(statics().currentLevel, 2);
    EXPECT_TRUE(doc().tutorial) << "the next level's how-to-play card";
}

TEST_F(Frame, ReplayRebuildsTheLevelAndEveryEndAddsItsStars) {
    startLevel(1);
    level1ToPopup();
    EXPECT_EQ(statics().starCount, 3);
    const cw::LevelBase* first = running();
    tap("levelUp.btnReplay");
    ASSERT_TRUE(running());
    EXPECT_NE(running(), first);
    EXPECT_EQ(statics().currentLevel, 1);
    EXPECT_EQ(kit().gameScore(), 0);
    level1ToPopup();
    EXPECT_EQ(statics().starCount, 6);
    tap("levelUp.btnHome");
    EXPECT_FALSE(running());
    EXPECT_TRUE(doc().welcome);
    EXPECT_EQ(statics().starCount, 0);
    EXPECT_EQ(statics().currentLevel, 1);
}

TEST_F(Frame, EffectCuesAreSilentOnceTheLevelHasEnded) {
    startLevel(1);
    level1ToPopup();
    const auto plays = recorders.sound->playCount();
    kit().playEffects("laugh");
    kit().playEffects("call");
    EXPECT_EQ(recorders.sound->playCount(), plays);
}

} // namespace
} // namespace kotest
