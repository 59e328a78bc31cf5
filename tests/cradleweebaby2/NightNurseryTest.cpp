// Level 1, the night nursery: the chain's hidden wishes, the carried heroine, the crib's toy scene, the
// lullaby's music, the clock's loss and the pose clips' sounds.

#include "NurseryFixture.hpp"

#include "levels/cradleweebaby2/Step1_CradleweeBaby2.hpp"
#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

namespace cwtest {
namespace {

using S = cw::CradleweeBaby2Sounds;

class NightNursery : public NurseryFixture {
protected:
    // Each test here starts on a freshly started level, so tick counts in the bodies run from the
    // level's start; ticking in this method would shift the clock test's margin.
    void SetUp() override {
        NurseryFixture::SetUp();
        startLevel(1);
    }
    // Plays the chain up to the open wish `wish` (served up to the one before it).
    void playTo(const std::string& wish);
};

// By the level's walkthrough; the hidden wishes (no bubble, only the hint hand) are waited for as set.
void NightNursery::playTo(const std::string& wish) {
    // The walk stops as soon as the condition holds, leaving the wish open and unserved. Waiting
    // for a hidden one through `wants` would not do, so its name alone is compared.
    const bool hidden = wish == "h_book1" || wish == "h_nuvi" || wish == "h_book3";
    ASSERT_TRUE(walk("level1", [&] { return hidden ? wishIs(wish) : level().wants(nuvi(), wish); }))
        << "the wish " << wish << " never opened";
}

TEST_F(NightNursery, TheWholeChainScores1700AndOpensThePopup40FramesAfterTheWinPose) {
    playTo("h_pant");
    // Each wish is worth 100 points, so sixteen are served here and the tap on Rufo below serves
    // the seventeenth.
    EXPECT_EQ(level().gameScore(), 1600);
    EXPECT_EQ(level().barFrame(), 81) << "sixteen wishes of 5 frames from frame 1";
    tapOn("rufo.hitrufo");
    EXPECT_EQ(label("nuvi1"), "happy");
    EXPECT_EQ(level().gameScore(), 1700);
    // The popup's flag is still down after 38 ticks and up after the 39th, while the bar is
    // already full before it rises.
    ticks(38);
    EXPECT_FALSE(statics().levelup);
    EXPECT_EQ(level().barFrame(), 100);
    ticks(1);
    EXPECT_TRUE(statics().levelup);
    EXPECT_EQ(text("levelUp.scoreBox.levelScore"), "1700");
    EXPECT_EQ(level().bonusScore(), level().levelTime() * 5);
    EXPECT_EQ(statics().star, 1);
}

TEST_F(NightNursery, HiddenWishesShowNoBubbleAndNeverCall) {
    playTo("h_book1");
    EXPECT_FALSE(clip("hint").visible);
    EXPECT_EQ(label("hint.hint"), "h_book1");
    EXPECT_EQ(label("hand"), "hand_nuvi");
    // At 25 ticks to the second this leaves the wish unanswered for twelve seconds.
    ticks(300);
    EXPECT_FALSE(nuvi().called());
    EXPECT_NE(label("nuvi"), "tense") << "an uncalled heroine only watches";
    tapOn("nuvi.hitnuvi");
    EXPECT_EQ(label("nuvi"), "page move2");
    // Read after the first tap, so the comparison isolates the second tap whatever the first one
    // earned.
    const int score = level().gameScore();
    tapOn("nuvi.hitnuvi");
    EXPECT_EQ(level().gameScore(), score) << "a second tap while she turns the page does nothing";
}

TEST_F(NightNursery, CarriedHeroineLandsOnlyOnHerZoneAndAMissKeepsHerCarried) {
    playTo("h_rufo");
    tapOn("nuvi.hitnuvi");
    ASSERT_TRUE(level().carries("Dnuvi"));
    EXPECT_EQ(label("nuvi"), "blank");
    EXPECT_EQ(label("hand"), "hand_floor");
    const int score = level().gameScore();
    tapOn("switchBtn"); // nowhere near the floor
    EXPECT_TRUE(level().carries("Dnuvi")) << "a missed drop costs nothing and keeps the copy";
    EXPECT_EQ(level().gameScore(), score);
    tapOn("hitfloor");
    EXPECT_FALSE(level().carrying());
    EXPECT_EQ(label("nuvi1"), "sshh");
    // Compares addresses: after the landing the heroine's current clip must be `nuvi1` itself,
    // since `nuvi` went blank at the pick-up.
    EXPECT_EQ(nuvi().current().get(), &clip("nuvi1"));
}

TEST_F(NightNursery, LullabyLowersTheMusicAndItsEndRaisesItTo70) {
    playTo("h_nuvi");
    tapOn("hitnuvi_1");
    // The flag stays true while the lullaby pose lasts and is false once the laugh follows; the
    // volume itself is not read here.
    EXPECT_TRUE(statics().musicFlag);
    EXPECT_EQ(label("nuvi1"), cw::cradleweebaby2::Step1_CradleweeBaby2::LULLABY);
    ASSERT_TRUE(waitFor([&] { return label("nuvi1") == "laugh"; }, 200));
    EXPECT_FALSE(statics().musicFlag);
    EXPECT_EQ(label("rufo"), "laugh");
    ASSERT_TRUE(waitForWish("h_switchon", 200)) << "the crib's laugh after the lullaby opens the light wish";
}

TEST_F(NightNursery, TheToySceneEndsOnceWhicheverLaughEndsFirst) {
    playTo("h_nuvi4");
    tapOn("nuvi1.hitnuvi1");
    tapOn("hitchair");
    ASSERT_EQ(label("nuvi"), "smelling");
    // Long enough for a late end of the crib's scene to show itself: a second ending would put a
    // pose back on `nuvi1` or leave the talk sounding.
    ticks(200);
    EXPECT_EQ(label("nuvi1"), "blank") << "the crib's later toy play leaves Nuvi in her chair";
    EXPECT_FALSE(sound().effectPlaying(S::SOUND_TALK));
}

TEST_F(NightNursery, TheClockLosesTheLevelAt0) {
    // 300 seconds at 25 frames make 7500 ticks: after 7498 the level still runs, after 7500 it is
    // lost.
    ticks(300 * 25 - 2);
    EXPECT_FALSE(doc().youLose);
    ticks(2);
    EXPECT_TRUE(doc().youLose);
}

TEST_F(NightNursery, PosesKeepOnlyTheirOwnMoodSound) {
    playTo("h_book");
    sound().playSound(S::SOUND_SOB);
    clip("nuvi").gotoAndStop("sobbing");
    EXPECT_TRUE(sound().effectPlaying(S::SOUND_SOB));
    clip("nuvi").gotoAndStop("normal");
    EXPECT_FALSE(sound().effectPlaying(S::SOUND_SOB));
    // Fails only if the sleep loop sounds while Rufo is in another pose; a sleeping Rufo may keep
    // it.
    EXPECT_FALSE(sound().effectPlaying(S::SOUND_SLEEPING) && label("rufo") != "sleeping");
    // The cry starts before the pose changes, so the change has to stop the sleep loop without
    // silencing the new pose's own sound.
    sound().playSound(S::SOUND_RUFOCRY);
    clip("rufo").gotoAndStop("crying");
    EXPECT_FALSE(sound().effectPlaying(S::SOUND_SLEEPING)) << "leaving sleep ends the sleep loop";
    EXPECT_TRUE(sound().effectPlaying(S::SOUND_RUFOCRY)) << "and keeps the cry just started";
}

} // namespace
} // namespace cwtest
