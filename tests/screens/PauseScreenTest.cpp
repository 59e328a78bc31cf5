// The pause screen of every episode over a running level: it covers the level, holds the 800 by 480
// snapshot as its bottom child and keeps every volume at 0, also while its switches record a mute;
// its resume button takes it down and brings each unmuted kind back at the episode's resume level.

#include "ScreenFixture.hpp"

#include "tests/episode/EpisodeCases.hpp"

#include "runtime/Bitmap.hpp"

namespace cwtest {
namespace {

struct PauseCase {
    cw::EpisodeId episode;
    bool switches; // the screen holds the music and effects switches
    int musicResume, effectsResume;
};

const PauseCase CASES[] = {
// Each listed episode's row, from its tests/<episode>/cases/PauseScreen.inc.
#include "cases/PauseScreen.inc"
};

class Pause : public ScreenFixture, public ::testing::WithParamInterface<cw::EpisodeId> {
protected:
    // This episode's case.
    const PauseCase& param() const { return caseFor(CASES, GetParam(), cw::episodeName(GetParam())); }
    // The welcome's play button, then the card's start button: a stand-in level runs.
    void toLevel() {
        tap(at("host." + std::string(cw::episodeName(GetParam())) + ".welcome.BtnPlay"));
        tap(at("host." + std::string(cw::episodeName(GetParam())) + ".tutorial.btnStart"));
        ticks(2);
        ASSERT_TRUE(doc().container);
    }
    // What the level's pause button does.
    void pauseButton() {
        doc().pauseGame();
        statics().Paused = true;
    }
};

TEST_P(Pause, CoversTheSnapshotSilentlyAndResumesAtTheEpisodesLevels) {
    const PauseCase& c = param();
    start(c.episode);
    toLevel();
    pauseButton();

    auto& screen = *doc().pauseScreen;
    ASSERT_EQ(screen.parent(), &doc());
    EXPECT_EQ(doc().getChildIndex(&screen), doc().numChildren() - 1);
    auto* snapshot = dynamic_cast<rt::Bitmap*>(screen.getChildAt(0));
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->bitmapData->width(), 800);
    EXPECT_EQ(snapshot->bitmapData->height(), 480);
    EXPECT_DOUBLE_EQ(musicVolume(), 0);
    EXPECT_DOUBLE_EQ(effectsVolume(), 0);

    if (c.switches) {
        tap(screen.child("soundBn.s1"));
        EXPECT_EQ(screen.mc("soundBn").currentFrame(), 2);
        EXPECT_TRUE(statics().musicOff);
        EXPECT_DOUBLE_EQ(musicVolume(), 0); // the choice waits for the resume
        tap(screen.child("soundBnEffects.s3"));
        tap(screen.child("soundBnEffects.s4"));
        EXPECT_FALSE(statics().soundOff);
        EXPECT_DOUBLE_EQ(effectsVolume(), 0);
    }
    tap(screen.child("btnPlay"));
    EXPECT_EQ(screen.parent(), nullptr);
    EXPECT_FALSE(statics().Paused);
    EXPECT_FALSE(doc().pausedBmp());
    EXPECT_DOUBLE_EQ(musicVolume(), c.switches ? 0 : c.musicResume);
    EXPECT_DOUBLE_EQ(effectsVolume(), c.effectsResume);

    // The next pause shows the recorded choice on the same screen.
    pauseButton();
    if (c.switches) {
        EXPECT_EQ(screen.mc("soundBn").currentFrame(), 2);
    }
    EXPECT_EQ(screen.getChildAt(0), doc().pausedBmp().get());
}

INSTANTIATE_TEST_SUITE_P(Episodes, Pause, ::testing::ValuesIn(cw::ALL_EPISODES),
                         [](const auto& info) { return std::string(cw::episodeName(info.param)); });

// Resume acts only while the episode is paused: a tap on a pause screen left over does nothing.
TEST_F(ScreenFixture, ResumeNeedsThePause) {
    start(cw::EpisodeId::Kinouting);
    tap(at("host.Kinouting.welcome.BtnPlay"));
    tap(at("host.Kinouting.tutorial.btnStart"));
    doc().pauseGame();
    statics().Paused = false;
    tap(doc().pauseScreen->child("btnPlay"));
    EXPECT_EQ(doc().pauseScreen->parent(), &doc());
}

} // namespace
} // namespace cwtest
