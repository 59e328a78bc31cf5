// Level 1 played by pointer events: the laptop game, Rufo's wishes, the card and Nuvi carried, and the
// edge cases of its copies without a home.

#include "OutingFixture.hpp"

#include "Step1_Kinouting.hpp"

#include "sound/SoundController.hpp"
#include "sound/catalogues/KinoutingSounds.hpp"

#include "runtime/TextField.hpp"

namespace kotest {
namespace {

using S = cw::KinoutingSounds;

// Each test begins in a newly started level 1, so the scores and frames below count from that
// start.
class Level1 : public OutingFixture {
protected:
    void SetUp() override {
        OutingFixture::SetUp();
        startLevel(1);
    }
    // Looks the running level up on every call and throws when none of this class runs, so no test
    // may call it after Next has ended the level.
    cw::kinouting::Step1_Kinouting& l() const { return level<cw::kinouting::Step1_Kinouting>(); }
    bool playing(int id) const { return statics().soundController->effectPlaying(id); }

    // The 200 frames only limit the wait. A failed assertion here returns from the helper alone,
    // and the calling test goes on.
    void startGame() {
        ASSERT_TRUE(tickUntil([&] { return find("btnStart")->visible; }, 200));
        tap("btnStart");
    }
};

// Six steps at 100 points make 600; with the bonus of 550 the stored total is 1150.
TEST_F(Level1, SixStepsWinWithTheScoreTripleOf600And550) {
    level1ToPopup();
    EXPECT_EQ(l().gameScore(), 600);
    EXPECT_EQ(l().bonusScore(), 550);
    EXPECT_EQ(frame("gameBar"), 100);
    EXPECT_EQ(l().tf("levelUp.scoreBox.levelScore").text, "600");
    EXPECT_EQ(l().tf("levelUp.scoreBox.happyScore").text, "550");
    EXPECT_EQ(statics().scoreArr[1], (std::vector<double>{600, 550, 1150}));
    EXPECT_EQ(statics().star, 3);
    EXPECT_EQ(statics().starCount, 3);
    EXPECT_EQ(host->popups, 1) << "the popup counts one view through the host";
    EXPECT_EQ(l().tf("txtTime").text, "03:00");
    // Next comes last because it removes the level that l() and frame() read; the statics outlive
    // it.
    tap("levelUp.btnNext");
    EXPECT_EQ(statics().currentLevel, 2);
    EXPECT_FALSE(running());
}

TEST_F(Level1, TheStartButtonWaitsForTheIntroAndServesOnce) {
    tick(20);
    auto& button = l().mc("btnStart");
    EXPECT_FALSE(button.visible);
    startGame();
    EXPECT_EQ(l().gameScore(), 100);
    EXPECT_EQ(frame("lapScreen"), 2);
    EXPECT_EQ(label("rufo"), "lookDownAnim1");
    EXPECT_FALSE(button.visible);
    // A tap at bare coordinates, because tap() insists on reaching its instance and the button is
    // hidden by now.
    tapAt(400, 232); // where the button stood
    EXPECT_EQ(l().gameScore(), 100);
}

TEST_F(Level1, TheIntroLaughStopsTwentyFiveFramesAfterTheButtonShows) {
    ASSERT_TRUE(tickUntil([&] { return find("btnStart")->visible; }, 200));
    EXPECT_TRUE(playing(S::SOUND_CLAUGH));
    tick(24);
    EXPECT_TRUE(playing(S::SOUND_CLAUGH));
    tick(1);
    EXPECT_FALSE(playing(S::SOUND_CLAUGH));
}

TEST_F(Level1, ATapOnRufoBeforeHisBubbleRestsDoesNothing) {
    startGame();
    // This waits only for the wish to be set, whereas until() also waits for the bubble to be
    // open. The tap therefore falls between the two and must leave the score at 100.
    ASSERT_TRUE(tickUntil([&] { return kit().asker("M").nextAction() == "clickMe"; }, 800));
    tap("rufo");
    EXPECT_EQ(l().gameScore(), 100);
    until("M", "clickMe");
    tap("rufo");
    EXPECT_EQ(l().gameScore(), 200);
    tapOver("hitLap"); // the laptop's zone is not open yet
    EXPECT_EQ(l().gameScore(), 200);
}

TEST_F(Level1, ACopyWithoutAHomeStaysOnThePointerAfterAMiss) {
    level1UpToWantNuvi();
    tap("nuvi");
    EXPECT_TRUE(l().carries("Dnuvi"));
    EXPECT_TRUE(find("mobile")->visible);
    EXPECT_FALSE(playing(S::SOUND_GAME)) << "lifting Nuvi stops every effect, her game's loop too";
    // Both values are read after the lift, so the comparison covers the missed drop alone.
    const int bar = frame("gameBar");
    const int score = l().gameScore();
    tapAt(700, 420);
    EXPECT_TRUE(l().carries("Dnuvi"));
    EXPECT_EQ(frame("gameBar"), bar);
    EXPECT_EQ(l().gameScore(), score);
    EXPECT_FALSE(playing(S::SOUND_DROP));
}

TEST_F(Level1, AfterNuviIsPutDownRufosBubbleStaysOverHisShoulder) {
    level1UpToWantNuvi();
    tap("nuvi");
    tapOver("hitPlace");
    auto& bubble = l().mc("bubbleM");
    EXPECT_EQ(bubble.scaleX, 1);
    EXPECT_DOUBLE_EQ(bubble.x, 160);
    EXPECT_DOUBLE_EQ(bubble.y, 250);
    until("M", "giveCard");
    tap("rufo");
    // His ladder runs while the card is carried: tense on the 61st frame (the tap's own frame counts).
    tick(59);
    // The tap's own tick and these 59 make 60 frames, the last on which he is still normal.
    EXPECT_EQ(label("rufo"), "normal");
    tick(1);
    EXPECT_EQ(label("rufo"), "tense");
    EXPECT_EQ(bubble.scaleX, 1);
}

} // namespace
} // namespace kotest
