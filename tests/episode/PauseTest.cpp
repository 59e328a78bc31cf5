// Pause over a snapshot of the level, resume, and the trips to the background: the volumes each
// episode restores, one pause screen for a double deactivation, the level-up popup that blocks the
// pause in three episodes, the pause screen's Home, and closing.

#include "EpisodeCases.hpp"
#include "EpisodeFixture.hpp"

#include "runtime/Bitmap.hpp"
#include "runtime/services/NativeApp.hpp"

namespace cwtest {
namespace {

struct PauseCase {
    std::string episode;
    int resumeMusic, resumeEffects; // after Play
    int tripMusic, tripEffects;     // after Play, once the app has been in the background and back
    int activeMusic, activeEffects; // back from the background with no pause screen up
    std::string click;              // the effect that resuming plays ("" none)
    bool popupBlocksPause;
};
const PauseCase pauseCases[] = {
// Each listed episode's row, from its tests/<episode>/cases/EpisodePause.inc.
#include "cases/EpisodePause.inc"
};

class Pause : public EpisodeFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // This episode's case.
    const PauseCase& param() const { return caseFor(pauseCases, GetParam()); }
    std::string path(const std::string& rest) const { return "host." + param().episode + "." + rest; }
    void toLevel() {
        start(param().episode);
        tap(path("welcome.BtnPlay"));
        tap(path("tutorial.btnStart"));
        ticks(3);
    }
    int snapshots() const {
        int n = 0;
        for (const auto& child : doc().pauseScreen->children())
            n += dynamic_cast<rt::Bitmap*>(child.get()) ? 1 : 0;
        return n;
    }
    void expectPausedOverTheLevel() {
        EXPECT_TRUE(statics().Paused);
        EXPECT_EQ(childNames(), (std::vector<std::string>{"container", "pause"}));
        ASSERT_TRUE(doc().pausedBmp());
        EXPECT_EQ(doc().pauseScreen->getChildIndex(doc().pausedBmp().get()), 0);
        EXPECT_EQ(snapshots(), 1);
        EXPECT_EQ(musicVolume(), 0);
        EXPECT_EQ(effectsVolume(), 0);
    }
    std::string currentEffect() const {
        return std::string(sound().catalogue().effectName(sound().currentSoundIndex));
    }
};

TEST_P(Pause, PauseCoversTheLevelAndPlayRestoresTheEpisodesVolumes) {
    const PauseCase& c = param();
    toLevel();
    const std::string effectBefore = currentEffect();
    doc().pauseGame();
    expectPausedOverTheLevel();
    tap(path("pause.btnPlay"));
    EXPECT_FALSE(statics().Paused);
    EXPECT_FALSE(doc().pauseScreenShown());
    EXPECT_FALSE(doc().pausedBmp());
    EXPECT_EQ(childNames(), std::vector<std::string>{"container"});
    EXPECT_EQ(musicVolume(), c.resumeMusic);
    EXPECT_EQ(effectsVolume(), c.resumeEffects);
    EXPECT_EQ(currentEffect(), c.click.empty() ? effectBefore : c.click);
}

TEST_P(Pause, ADeactivationReachesPauseTwiceAndLeavesOnePauseScreenWithOneSnapshot) {
    const PauseCase& c = param();
    toLevel();
    rt::NativeApp::shared().deliverDeactivate();
    EXPECT_EQ(host->pauseCalls, 1); // the host's relay; the episode's own listener is the second call
    expectPausedOverTheLevel();
    // Back in the foreground the level stays paused and silent until Play.
    rt::NativeApp::shared().deliverActivate();
    EXPECT_TRUE(statics().Paused);
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_EQ(effectsVolume(), 0);
    EXPECT_TRUE(rt::NativeApp::shared().keepAwake);
    tap(path("pause.btnPlay"));
    EXPECT_EQ(musicVolume(), c.tripMusic);
    EXPECT_EQ(effectsVolume(), c.tripEffects);
}

TEST_P(Pause, TheBackgroundSilencesTheWelcomeWithoutAPauseScreen) {
    const PauseCase& c = param();
    start(c.episode);
    rt::NativeApp::shared().deliverDeactivate();
    EXPECT_FALSE(doc().pauseScreenShown());
    EXPECT_FALSE(statics().Paused);
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_EQ(effectsVolume(), 0);
    rt::NativeApp::shared().deliverActivate();
    EXPECT_EQ(musicVolume(), c.activeMusic);
    EXPECT_EQ(effectsVolume(), c.activeEffects);
}

TEST_P(Pause, AMuteChosenDuringThePauseHoldsAfterPlay) {
    const PauseCase& c = param();
    toLevel();
    doc().pauseGame();
    statics().musicOff = true; // as the pause screen's music toggle sets it
    tap(path("pause.btnPlay"));
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_EQ(effectsVolume(), c.resumeEffects);
}

TEST_P(Pause, TheLevelUpPopupBlocksThePauseScreenWhereTheEpisodeSaysSo) {
    const PauseCase& c = param();
    toLevel();
    statics().isLevelUp = true;
    rt::NativeApp::shared().deliverDeactivate();
    EXPECT_EQ(doc().pauseScreenShown(), !c.popupBlocksPause);
    EXPECT_EQ(statics().Paused, !c.popupBlocksPause);
    EXPECT_EQ(musicVolume(), 0);
    if (c.popupBlocksPause) {
        rt::NativeApp::shared().deliverActivate();
        EXPECT_EQ(musicVolume(), c.activeMusic);
    }
}

TEST_P(Pause, EachPauseDrawsAFreshSnapshot) {
    toLevel();
    doc().pauseGame();
    const std::shared_ptr<rt::Bitmap> first = doc().pausedBmp();
    tap(path("pause.btnPlay"));
    doc().pauseGame();
    ASSERT_TRUE(doc().pausedBmp());
    EXPECT_NE(doc().pausedBmp(), first);
    EXPECT_EQ(snapshots(), 1);
}

TEST_P(Pause, WhileClosingPauseChangesNothing) {
    toLevel();
    const double music = musicVolume();
    doc().goingToClose = true;
    doc().pauseGame();
    EXPECT_FALSE(doc().pauseScreenShown());
    EXPECT_EQ(musicVolume(), music);
}

INSTANTIATE_TEST_SUITE_P(Episodes, Pause, ::testing::ValuesIn(listedEpisodes()),
                         [](const auto& info) { return info.param; });

// The pause screen's Home in the six episodes that have it: the level goes, the welcome and its music
// come back, the volumes are restored.
class PauseHome : public EpisodeFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(PauseHome, HomeLeavesTheLevelForTheWelcome) {
    const std::string& e = GetParam();
    start(e);
    tap("host." + e + ".welcome.BtnPlay");
    tap("host." + e + ".tutorial.btnStart");
    doc().pauseGame();
    tap("host." + e + ".pause.BtnHome");
    EXPECT_EQ(childNames(), std::vector<std::string>{"welcome"});
    EXPECT_FALSE(doc().container);
    EXPECT_FALSE(statics().Paused);
    EXPECT_FALSE(statics().pauseHome);
    EXPECT_EQ(playingMusic(), row().musicWelcome);
    EXPECT_GT(musicVolume(), 0);
}

INSTANTIATE_TEST_SUITE_P(Episodes, PauseHome,
                         ::testing::Values("Festoria", "Playnook", "Cookaroo", "Cradlewee1", "CradleweeBaby2",
                                           "Kinouting"),
                         [](const auto& info) { return info.param; });

// Closing: the eight quit the app; CradleweeBaby2's close does nothing, and must not
// leave it unable to pause when the app goes to the background.
TEST_F(EpisodeFixture, ClosingQuitsTheAppExceptInTheThirdInfantCareEpisode) {
    start("Cookaroo");
    doc().goingToClose = true;
    doc().closeGame();
    EXPECT_TRUE(rt::NativeApp::shared().exitRequested());
}

TEST_F(EpisodeFixture, TheThirdInfantCareEpisodeStillPausesAfterItsCloseButton) {
    start("CradleweeBaby2");
    doc().goingToClose = true; // as its close buttons do before closeGame
    doc().closeGame();
    EXPECT_FALSE(rt::NativeApp::shared().exitRequested());
    tap("host.CradleweeBaby2.welcome.BtnPlay");
    tap("host.CradleweeBaby2.tutorial.btnStart");
    rt::NativeApp::shared().deliverDeactivate();
    EXPECT_TRUE(doc().pauseScreenShown());
    EXPECT_TRUE(statics().Paused);
}

} // namespace
} // namespace cwtest
