// Unloading and the hand-back to the host: what clearGraphics and resetAll leave, that a dropped
// episode never acts again, the won and lost screens that give control back after 60 frames (a screen
// dropped inside its own handler), and the statics that a second visit finds.

#include "EpisodeCases.hpp"
#include "EpisodeFixture.hpp"

#include "runtime/services/NativeApp.hpp"

namespace cwtest {
namespace {

class Teardown : public EpisodeFixture, public ::testing::WithParamInterface<std::string> {
protected:
    std::string path(const std::string& rest) const { return "host." + GetParam() + "." + rest; }
    void toLevel() {
        start(GetParam());
        tap(path("welcome.BtnPlay"));
        tap(path("tutorial.btnStart"));
    }
    // A looping effect of the catalogue, so that stopping it shows.
    int loopingEffect() const {
        for (const cw::SoundEntry& e : sound().catalogue().effects)
            if (e.loops && e.hasSound()) return e.id;
        return -1;
    }
    bool anyMusicPlaying() const { return playingMusic() >= 0; }
};

TEST_P(Teardown, UnloadingAPausedLevelResetsTheStaticsAndStopsEverySound) {
    toLevel();
    rt::NativeApp::shared().deliverDeactivate();
    ASSERT_TRUE(statics().Paused);
    statics().musicOff = statics().soundOff = statics().isLevelUp = true;
    const int effect = loopingEffect();
    ASSERT_GE(effect, 0);
    sound().playSound(effect);
    ASSERT_TRUE(sound().effectPlaying(effect));
    const std::shared_ptr<cw::EpisodeDocument> old = host->episode;
    host->unload();
    EXPECT_FALSE(old->parent());
    EXPECT_EQ(old->statics().currentLevel, 1);
    EXPECT_FALSE(old->statics().Paused || old->statics().isLevelUp);
    EXPECT_FALSE(old->statics().musicOff || old->statics().soundOff);
    EXPECT_FALSE(old->container);
    EXPECT_FALSE(old->statics().soundController->effectPlaying(effect));
    for (int id = 0; id < static_cast<int>(old->statics().soundController->musics.size()); ++id)
        EXPECT_FALSE(old->statics().soundController->musicPlaying(id)) << "music " << id;
}

TEST_P(Teardown, ADroppedEpisodeNeverAnswersTheAppAgain) {
    toLevel();
    const std::shared_ptr<cw::EpisodeDocument> old = host->episode; // held on purpose: it stays alive
    cw::SoundController& controller = sound();
    host->unload();
    controller.setMusicVolume(50);
    controller.setSoundVolume(50);
    rt::NativeApp::shared().deliverDeactivate();
    rt::NativeApp::shared().deliverActivate();
    rt::NativeApp::shared().deliverKey(rt::Keys::BACK);
    EXPECT_DOUBLE_EQ(controller._musicTransform.volume, 0.5);
    EXPECT_DOUBLE_EQ(controller._soundTransform.volume, 0.5);
    EXPECT_FALSE(old->pauseScreenShown());
    EXPECT_FALSE(old->statics().Paused);
    EXPECT_EQ(old->numChildren(), 0);
    ticks(5);
}

TEST_P(Teardown, ASecondVisitFindsTheStaticsAsResetAllLeftThem) {
    toLevel();
    standIn().win(); // the card of level 2
    statics().musicOff = true;
    const std::shared_ptr<cw::Screen> firstPause = doc().pauseScreen;
    host->unload();
    revisit();
    EXPECT_EQ(childNames(), std::vector<std::string>{"welcome"});
    EXPECT_EQ(statics().currentLevel, 1);
    EXPECT_FALSE(statics().musicOff);
    EXPECT_FALSE(statics().Paused);
    EXPECT_NE(doc().pauseScreen, firstPause); // a new pause screen for the new object
    if (doc().hasOutGoingLinks()) {
        EXPECT_FALSE(statics().isOutGoingLinks);
    }
    EXPECT_EQ(playingMusic(), row().musicWelcome);
    tap(path("welcome.BtnPlay"));
    EXPECT_EQ(doc().tutorial->currentFrame(), 1);
}

INSTANTIATE_TEST_SUITE_P(Episodes, Teardown, ::testing::ValuesIn(listedEpisodes()),
                         [](const auto& info) { return info.param; });

// The won and lost screens of seven episodes give control back to the host 60 frames after they appear.
struct HandBackCase {
    std::string episode;
    bool handsBack;
};
const HandBackCase handBackCases[] = {
// Each listed episode's row, from its tests/<episode>/cases/HandBack.inc.
#include "cases/HandBack.inc"
};

class HandBack : public EpisodeFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // This episode's case.
    const HandBackCase& param() const { return caseFor(handBackCases, GetParam()); }
    // Starts the last level and ends it, won or lost.
    void endLastLevel(bool won) {
        start(param().episode);
        statics().currentLevel = row().levels.back().number;
        doc().startLevel();
        if (won)
            standIn().win();
        else
            standIn().lose();
        ASSERT_TRUE(won ? doc().youWin : doc().youLose);
    }
};

TEST_P(HandBack, TheWonScreenHandsBackAfterSixtyFrames) {
    endLastLevel(true);
    std::weak_ptr<cw::Screen> screen = doc().youWin;
    ticks(59);
    EXPECT_EQ(host->backPresses, 0);
    ticks(1);
    EXPECT_EQ(host->backPresses, param().handsBack ? 1 : 0);
    EXPECT_EQ(host->episode == nullptr, param().handsBack);
    ticks(100);
    EXPECT_LE(host->backPresses, 1);
    if (param().handsBack) {
        EXPECT_TRUE(screen.expired()); // dropped inside its own handler, and gone
    }
}

TEST_P(HandBack, TheLostScreenHandsBackAfterSixtyFrames) {
    endLastLevel(false);
    ticks(60);
    EXPECT_EQ(host->backPresses, param().handsBack ? 1 : 0);
}

TEST_P(HandBack, PlayAgainBeforeThenReturnsToTheWelcomeInstead) {
    endLastLevel(true);
    ticks(30);
    tap("host." + param().episode + ".youWin.BtnPlayAgain");
    if (param().episode == "Cookaroo") {
        // Cookaroo's Play Again waits for its star row, which has not finished yet.
        EXPECT_EQ(childNames(), std::vector<std::string>{"youWin"});
        return;
    }
    EXPECT_EQ(childNames(), std::vector<std::string>{"welcome"});
    ticks(100);
    EXPECT_EQ(host->backPresses, 0);
}

INSTANTIATE_TEST_SUITE_P(Episodes, HandBack, ::testing::ValuesIn(listedEpisodes()),
                         [](const auto& info) { return info.param; });

// Where the end screens have an off frame, unloading sends the won screen there and stops the music.
class OffFrame : public EpisodeFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(OffFrame, UnloadingOnTheWonScreenSendsItToItsOffFrameAndStopsTheMusic) {
    start(GetParam());
    statics().currentLevel = row().maxLevel;
    doc().startLevel();
    standIn().win();
    const std::shared_ptr<cw::Screen> won = doc().youWin;
    const std::shared_ptr<cw::SoundController> controller = statics().soundController;
    const int music = row().musicWon;
    ASSERT_TRUE(controller->musicPlaying(music));
    host->unload();
    EXPECT_EQ(won->currentFrame(), 2);
    EXPECT_FALSE(won->parent());
    EXPECT_FALSE(controller->musicPlaying(music));
}

INSTANTIATE_TEST_SUITE_P(Episodes, OffFrame, ::testing::Values("Cradlewee", "Kinfold", "Kinmuddle"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace cwtest
