// The hair styling, the last scene of player level 3, by pointer taps: the whole player level from the
// dressing room to the popup and its Next to the party's card, the popup's Home and Replay waiting for
// the stars, Replay starting the dressing room afresh, the look kept in the party flags, and the clock.

#include "DressUpFixture.hpp"

#include "episode/EpisodeDocument.hpp"
#include "runtime/MovieClip.hpp"

namespace cwtest {
namespace {

class HairSalon : public DressUpFixture {
protected:
    bool waitForPopupEnd() {
        return waitFor([&] { return label("levelUp") == "end"; }, 1500);
    }
};

TEST_F(HairSalon, PlayerLevelThreeFromTheDressingRoomToThePartysCard) {
    startScene(4);
    playDressingRoom();
    ASSERT_TRUE(waitFor([&] { return levelClass() == "Festoria_Step5"; }, 10));
    // The hand-over carries the seconds, the score and the bar.
    const int seconds = statics().stepTime;
    EXPECT_EQ(kit().levelTime(), seconds);
    EXPECT_EQ(text("txtTime"), cw::LevelKit::clockText(seconds));
    EXPECT_EQ(kit().gameScore(), 3500);
    EXPECT_EQ(text("scoreText"), "3500");
    EXPECT_EQ(frame("gameBar"), statics().stepHappiness);
    playHairSalon();
    ASSERT_TRUE(waitFor([&] { return statics().starFlag; }, 1500));
    // 16 steps of 100 (the box scores nothing); the bonus is 10 a second left, below the score.
    EXPECT_EQ(kit().gameScore(), 5100);
    EXPECT_EQ(kit().bonusScore(), kit().levelTime() * 10);
    EXPECT_EQ(statics().totalScore[3], 5100 + kit().bonusScore());
    EXPECT_EQ(statics().levelStar[3], 3);
    EXPECT_EQ(frame("gameBar"), 120) << "the final laugh fills the bar";
    for (const char* name : {"EAR_RING2", "NECKLACE", "GLOVES", "SHOES", "NUVI_NEW_DRESS"})
        EXPECT_TRUE(flag(name)) << name;
    EXPECT_FALSE(flag("SOCKS") || flag("BROOCH") || flag("EAR_RING1"))
        << "one hair flag at a time; shoes replace socks";
    tapOn("levelUp.scoreBox.btnNext");
    EXPECT_EQ(statics().currentLevel, 6);
    ASSERT_TRUE(doc().tutorial);
    EXPECT_EQ(doc().tutorial->currentFrame(), 4) << "the card of the party";
}

TEST_F(HairSalon, HomeAndReplayWaitForTheStarsAndReplayStartsTheDressingRoomAfresh) {
    startScene(5, 300, 3500, 20);
    flag("NUVI_NEW_DRESS") = true;
    playHairSalon();
    ASSERT_TRUE(waitForPopupEnd());
    ASSERT_FALSE(statics().starFlag) << "the stars are still coming";
    for (const char* button : {"levelUp.scoreBox.btnReplay", "levelUp.scoreBox.btnHome"}) {
        tapOn(button);
        EXPECT_EQ(levelClass(), "Festoria_Step5") << button << " waits for the stars";
    }
    ASSERT_TRUE(waitFor([&] { return statics().starFlag; }, 100));
    tapOn("levelUp.scoreBox.btnReplay");
    ticks(1);
    EXPECT_EQ(statics().currentLevel, 4);
    EXPECT_EQ(levelClass(), "Festoria_Step4");
    EXPECT_EQ(text("txtTime"), "06:00");
    EXPECT_EQ(flags().countSet(), 0) << "the dress, hair and dress flags are cleared";
}

TEST_F(HairSalon, NextActsBeforeTheStarsHaveShown) {
    startScene(5, 300, 3500, 20);
    playHairSalon();
    ASSERT_TRUE(waitForPopupEnd());
    ASSERT_FALSE(statics().starFlag);
    tapOn("levelUp.scoreBox.btnNext");
    EXPECT_EQ(statics().currentLevel, 6);
}

TEST_F(HairSalon, TheClockRunningOutLosesWithTheCarriedScore) {
    startScene(5, 3, 3500, 20);
    serveFrom("bubbleM", "fr_removeHairBow", "hitPlaceHairBow", "hitPlaceKeepHairBow");
    ASSERT_TRUE(waitFor([&] { return childNames() == std::vector<std::string>{"youLose"}; }, 200));
    EXPECT_EQ(statics().totalScore[3], 3600);
}

// Nuvi's look is drawn from the flags by every new pose; the scene sets the part on show itself.
TEST_F(HairSalon, TheHairShowsTheLatestStepInEveryPose) {
    startScene(5, 300, 3500, 20);
    EXPECT_EQ(frame("nuvi1.baby.hairMC"), 1) << "the bow in her hair";
    serveFrom("bubbleM", "fr_removeHairBow", "hitPlaceHairBow", "hitPlaceKeepHairBow");
    EXPECT_EQ(frame("nuvi1.baby.hairMC"), 2);
    serveFrom("bubbleM", "fr_comb", "comb", "mom1");
    EXPECT_FALSE(object("nuvi1")->visible) << "out of view while combed";
    ASSERT_TRUE(waitForWish("bubbleM", "fr_hairCurler"));
    EXPECT_EQ(frame("nuvi1.baby.hairMC"), 3) << "a new pose draws the combed hair";
    tapOn("hairCurler");
    tapOn("mom1"); // not where the curler goes: it stays at the pointer
    ticks(12);
    EXPECT_TRUE(kit().carries("DhairCurler"));
    tapOn("nuvi1");
    EXPECT_EQ(frame("nuvi1.baby.hairMC"), 4);
    EXPECT_TRUE(flag("HAIR_CURLER"));
    EXPECT_FALSE(flag("COMB_DONE"));
}

} // namespace
} // namespace cwtest
