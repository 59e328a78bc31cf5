// Level 1, the garden, played by its walkthrough to its popup with a ball in the basket, and after five
// misses; the toy's wrong drop and its return flight; the pause refused while Rufo is carried; the idle
// heroine; the poses that keep or cut the mood sounds.

#include "PlaynookFixture.hpp"

#include "sound/catalogues/PlaynookSounds.hpp"

#include "runtime/Stage.hpp"

namespace cwtest {
namespace {

using S = cw::PlaynookSounds;

class Level1 : public PlaynookFixture {
protected:
    void SetUp() override {
        PlaynookFixture::SetUp();
        toLevel(1);
    }

    // The walkthrough: Rufo onto the swing, the toy to the heroine, then her wish to play: the zoom opens
    // and explains, and the ball is in hand.
    void playToTheGame() {
        walkPast("mhint h_swing");
        ASSERT_EQ(label("rufo2"), "swing");
        ASSERT_TRUE(walk("level1", [&] { return visible("zoomScreen.pip3"); }));
    }
    void missFiveTimes() {
        for (int shot = 0; shot < 5; ++shot) {
            ASSERT_TRUE(until([&] { return clip("zoomScreen.pip3").currentFrame() == 1; }, 50));
            moveTo(40, 420);
            tapAt(40, 420);
            ticks(8);
        }
    }
    // The walkthrough on from the game: Rufo back into the stroller, the heroine over to him, the ball, the
    // mother's wish, served.
    void playToTheEnd() {
        walkPast("hint h_askrufo");
        ASSERT_EQ(label("nuvi2"), "normal");
        ASSERT_TRUE(walk("level1", [&] { return label("nuvi2") == "happy"; }));
    }
};

TEST_F(Level1, WonWithABallInTheBasket) {
    EXPECT_EQ(level().tf("txtTime").text, "03:00");
    playToTheGame();
    ASSERT_TRUE(walk("level1", [&] { return clip("zoomScreen.basket.inbasket").currentFrame() == 2; }))
        << "missed";
    EXPECT_EQ(score(), 400) << "three wishes and the ball in the basket";
    ASSERT_TRUE(until([&] { return label("nuvi1") == "hurray"; }, 200));
    playToTheEnd();
    expectPopup(800, 720);
    EXPECT_EQ(level().tf("txtTime").text, "03:00");
    EXPECT_EQ(bar(), 100);
    EXPECT_EQ(statics().star, 1);
    tapOn("levelUp.scoreBox.btnNext");
    EXPECT_EQ(statics().totalScore[1], 1520);
    EXPECT_EQ(statics().currentLevel, 2);
    ASSERT_TRUE(doc().tutorial);
    EXPECT_EQ(doc().tutorial->currentFrame(), 2);
}

TEST_F(Level1, FiveMissesEndTheGameWithoutPenalty) {
    playToTheGame();
    missFiveTimes();
    EXPECT_EQ(score(), 300);
    ASSERT_TRUE(until([&] { return clip("zoomScreen").currentFrame() >= 4; }, 30));
    EXPECT_EQ(clip("zoomScreen.ballList").currentFrame(), 6) << "five balls used, also while closing";
    ASSERT_TRUE(until([&] { return kit().findAsker("mhint")->nextAction() == "h_stroller"; }, 30));
    EXPECT_EQ(label("nuvi1"), "tense");
    EXPECT_EQ(label("rufo2"), "normalrufo");
    playToTheEnd();
    expectPopup(700, 620);
    tapOn("levelUp.scoreBox.btnNext");
    EXPECT_EQ(statics().totalScore[1], 1320);
}

TEST_F(Level1, ToyDroppedWrongFliesHomeAndCostsBar) {
    ASSERT_TRUE(waitOpen("mhint", "h_swing"));
    ticks(1);
    tapOn("drag_pip");
    EXPECT_TRUE(kit().carries("Dobject"));
    EXPECT_EQ(clip("drag_pip").currentFrame(), 2) << "the toy's place shows it taken";
    ticks(1);
    tapAt(100, 450);
    EXPECT_TRUE(kit().returning());
    EXPECT_TRUE(playing(S::SOUND_DROP));
    EXPECT_EQ(label("rufo1"), "tenserufo") << "the called brother tenses";
    EXPECT_TRUE(playing(S::SOUND_MTENSE));
    EXPECT_EQ(bar(), 1) << "two frames back from the first, held at 1";
    EXPECT_EQ(score(), 0);
    tapOn("rufo1.mhit"); // during the flight: nothing
    EXPECT_FALSE(kit().carries("Drufo"));
    ticks(10);
    EXPECT_FALSE(kit().carrying());
    EXPECT_EQ(clip("drag_pip").currentFrame(), 1) << "the toy is back";
}

TEST_F(Level1, PauseIsRefusedWhileRufoIsCarried) {
    ASSERT_TRUE(waitOpen("mhint", "h_swing"));
    tapOn("rufo1.mhit");
    ticks(1);
    const rt::Point pause = centre("btnPause");
    tapAt(pause.x, pause.y);
    EXPECT_FALSE(statics().Paused);
    EXPECT_TRUE(kit().carries("Drufo")) << "a carried character stays on the pointer";
    tapOn("droprufo2");
    ticks(1);
    tapOn("btnPause");
    EXPECT_TRUE(statics().Paused);
}

TEST_F(Level1, IdleHeroineSwapsNormalAndWatch) {
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(until([&] { return label("nuvi1") != (seen.empty() ? "normal" : seen.back()); }, 70));
        seen.push_back(label("nuvi1"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"watch", "normal", "watch"}));
    EXPECT_EQ(level().tf("txtTime").text, "03:00");
}

// The level's own cue words beside the episode's.
TEST_F(Level1, CueWordsPlayTheirSounds) {
    const struct {
        const char* word;
        int sound;
    } cues[] = {
        {"yes", S::SOUND_YES}, {"momyes", S::SOUND_MOMYES}, {"ok", S::SOUND_OK}, {"nature", S::SOUND_NATURE}};
    for (const auto& c : cues) {
        sound().stopAllSoundEffects();
        kit().playEffects(c.word);
        EXPECT_TRUE(playing(c.sound)) << c.word;
    }
}

// Each pose stops the mood sounds of its character but the one it keeps.
struct PoseCase {
    std::string clip, label;
    int started;
    bool keeps;
};
void PrintTo(const PoseCase& c, std::ostream* os) {
    *os << c.clip << " " << c.label;
}

class Level1Poses : public Level1, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(Level1Poses, EnteringAPoseKeepsOnlyItsOwnSound) {
    const auto& c = GetParam();
    sound().playSound(c.started);
    ASSERT_TRUE(playing(c.started));
    clip(c.clip).gotoAndStop(c.label);
    EXPECT_EQ(playing(c.started), c.keeps);
}

INSTANTIATE_TEST_SUITE_P(Garden, Level1Poses,
                         ::testing::Values(PoseCase{"nuvi1", "laugh", S::SOUND_LAUGH, true},
                                           PoseCase{"nuvi1", "fingerclap", S::SOUND_LAUGH, false},
                                           PoseCase{"nuvi1", "blank", S::SOUND_LAUGH, true},
                                           PoseCase{"nuvi2", "happy", S::SOUND_LAUGH, true},
                                           PoseCase{"nuvi1", "tense", S::SOUND_SOB, false},
                                           PoseCase{"rufo1", "balllaugh", S::SOUND_MLAUGH, true},
                                           PoseCase{"rufo1", "catchball", S::SOUND_MLAUGH, false},
                                           PoseCase{"rufo2", "swing", S::SOUND_MCLAP, true},
                                           PoseCase{"rufo2", "clap", S::SOUND_SWING, false},
                                           PoseCase{"rufo2", "clap", S::SOUND_MCLAP, true}),
                         [](const auto& info) {
                             return info.param.clip + "_" + info.param.label + "_" +
                                    std::to_string(info.index);
                         });

} // namespace
} // namespace cwtest
