// Level progression with stand-in levels that end themselves through the document class: the cards
// and levels in order, the won and lost screens, the analytics views of the five episodes that send
// them, replays, and Festoria's scene chain with its carried clock, score and bar.

#include "EpisodeCases.hpp"
#include "EpisodeFixture.hpp"

#include "runtime/TextField.hpp"

namespace cwtest {
namespace {

using V = std::vector<std::string>;

struct RunCase {
    std::string episode;
    V viewsOfAWin; // the analytics views of a run through every level
    V viewsOfALoss;
};
const V sent{"2", "3", "4", "GameWin"};
const RunCase runCases[] = {
// Each listed episode's row, from its tests/<episode>/cases/Progression.inc.
#include "cases/Progression.inc"
};

class Progression : public EpisodeFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // This episode's case.
    const RunCase& param() const { return caseFor(runCases, GetParam()); }
    std::string path(const std::string& rest) const { return "host." + param().episode + "." + rest; }
    void toFirstLevel() {
        start(param().episode);
        tap(path("welcome.BtnPlay"));
        tap(path("tutorial.btnStart"));
    }
    void tapLevel(const std::string& button) { tap(path("container.step." + button)); }
};

TEST_P(Progression, PassingEveryLevelLeadsCardByCardToTheWonScreen) {
    toFirstLevel();
    std::vector<int> cards;
    for (int guard = 0; guard < 20 && doc().container; ++guard) {
        tapLevel("standInWin"); // the level's own tap ends it: its container goes inside that handler
        if (doc().tutorial) {
            EXPECT_EQ(childNames(), V{"tutorial"});
            cards.push_back(doc().tutorial->currentFrame());
            tap(path("tutorial.btnStart"));
        }
    }
    std::vector<int> expectedCards;
    for (int card = 2; card <= row().playerLevels; ++card)
        expectedCards.push_back(card);
    EXPECT_EQ(cards, expectedCards);
    ASSERT_TRUE(doc().youWin);
    EXPECT_EQ(childNames(), V{"youWin"});
    EXPECT_EQ(playingMusic(), row().musicWon);
    EXPECT_EQ(host->views, param().viewsOfAWin);
    EXPECT_EQ(statics().currentLevel, 1); // set by the won screen
}

TEST_P(Progression, ALostLevelShowsTheLostScreenAndPlayAgainClearsTheRun) {
    toFirstLevel();
    // The level's total, where its episode keeps it: a triple of scoreArr, or totalScore1.
    const bool triples = !statics().scoreArr.empty();
    if (triples)
        statics().scoreArr[1] = {450, 0, 450};
    else
        statics().totalScore[1] = 450;
    tapLevel("standInLose");
    ASSERT_TRUE(doc().youLose);
    EXPECT_EQ(childNames(), V{"youLose"});
    EXPECT_FALSE(doc().container);
    EXPECT_EQ(playingMusic(), row().musicLost);
    EXPECT_EQ(host->views, param().viewsOfALoss);
    EXPECT_EQ(doc().youLose->tf("finalScore").text, "450");
    tap(path("youLose.BtnPlayAgain"));
    EXPECT_EQ(childNames(), V{"welcome"});
    if (triples)
        EXPECT_EQ(statics().scoreArr[1], (std::vector<double>{0, 0, 0}));
    else
        EXPECT_EQ(statics().totalScore[1], 0);
}

INSTANTIATE_TEST_SUITE_P(Episodes, Progression, ::testing::ValuesIn(listedEpisodes()),
                         [](const auto& info) { return info.param; });

// The popup's Replay builds the level afresh and, in these six, starts its track again from the top.
class Replay : public EpisodeFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(Replay, ReplayRebuildsTheLevelAndRestartsItsTrack) {
    const std::string& e = GetParam();
    start(e);
    tap("host." + e + ".welcome.BtnPlay");
    tap("host." + e + ".tutorial.btnStart");
    ticks(50);
    const std::shared_ptr<cw::LevelBase> first = doc().container->step;
    const int track = row().musicFor(1);
    EXPECT_GT(sound().musics[track]->_channel->position(), 1000);
    standIn().replay();
    ASSERT_TRUE(doc().container && doc().container->step);
    EXPECT_NE(doc().container->step, first);
    EXPECT_EQ(levelClass(), row().level(1)->className);
    EXPECT_EQ(playingMusic(), track);
    EXPECT_LT(sound().musics[track]->_channel->position(), 100);
    if (row().replayMark) {
        EXPECT_FALSE(statics().*row().replayMark) << "the replay mark is cleared once the track restarted";
    }
}

INSTANTIATE_TEST_SUITE_P(Episodes, Replay,
                         ::testing::Values("Playnook", "CradleweeBaby2", "Cookaroo", "Cradlewee1",
                                           "Kinouting", "Festoria"),
                         [](const auto& info) { return info.param; });

// Festoria: four player levels from eight scene numbers.
class PartyScenes : public EpisodeFixture {
protected:
    void SetUp() override {
        EpisodeFixture::SetUp();
        start("Festoria");
        tap("host.Festoria.welcome.BtnPlay");
        tap("host.Festoria.tutorial.btnStart");
    }
    void expectScene(const std::string& className, int clock, int score, int bar) {
        EXPECT_EQ(levelClass(), className);
        EXPECT_EQ(standIn().levelTime, clock) << className;
        EXPECT_EQ(standIn().gameScore, score) << className;
        EXPECT_EQ(standIn().barFrame, bar) << className;
    }
    void carry(int clock, int score, int bar) {
        standIn().levelTime = clock;
        standIn().gameScore = score;
        standIn().barFrame = bar;
    }
    void startCard(int frame) {
        ASSERT_TRUE(doc().tutorial);
        EXPECT_EQ(doc().tutorial->currentFrame(), frame);
        tap("host.Festoria.tutorial.btnStart");
    }
};

TEST_F(PartyScenes, TheSceneChainCarriesClockScoreAndBarInsideEachPlayerLevel) {
    const int ingame1 = row().musicFor(1);
    expectScene("Festoria_Step1", 300, 0, 1);
    carry(212, 700, 40);
    ticks(30);
    standIn().win();
    expectScene("Festoria_MiniStep", 212, 700, 40);
    EXPECT_EQ(childNames(), V{"container"}); // no card between scenes
    // Every switch starts the track again, even where both scenes share it.
    EXPECT_EQ(playingMusic(), ingame1);
    EXPECT_LT(sound().musics[ingame1]->_channel->position(), 100);
    carry(150, 900, 55);
    standIn().win();
    EXPECT_TRUE(flag("AGAIN_IN_STEP1"));
    expectScene("Festoria_Step1", 150, 900, 55);
    standIn().win();
    startCard(2);
    expectScene("Festoria_Step3", 300, 0, 1);
    carry(100, 300, 20);
    standIn().win();
    expectScene("Festoria_Step2", 100, 300, 20);
    standIn().win();
    EXPECT_TRUE(flag("AGAIN_IN_BEDROOM"));
    EXPECT_EQ(statics().currentLevel, 3);
    expectScene("Festoria_Step3", 100, 300, 20);
    standIn().win();
    startCard(3);
    expectScene("Festoria_Step4", 360, 0, 1);
    carry(90, 100, 10);
    standIn().win();
    expectScene("Festoria_Step5", 90, 100, 10);
    standIn().win();
    EXPECT_EQ(statics().currentLevel, 6); // endLevel turns the hair scene's 5 into 6
    startCard(4);
    expectScene("Festoria_Step6", 360, 0, 1);
    standIn().win();
    EXPECT_EQ(childNames(), V{"youWin"});
    EXPECT_TRUE(host->views.empty());
}

TEST_F(PartyScenes, ReplayAtTheEndOfTheBedroomStartsItsFirstVisitAfresh) {
    standIn().win();
    standIn().win();
    standIn().win();
    startCard(2);
    standIn().win();
    standIn().win();
    ASSERT_EQ(levelClass(), "Festoria_Step3");
    flag("RUFO_DRESS") = flag("RUFO_TIE") = flag("WATER_OVER_BODY") = true;
    flag("AGAIN_IN_STEP1") = true; // a flag of another player level stays
    standIn().replay();
    EXPECT_EQ(statics().currentLevel, 2);
    EXPECT_FALSE(flag("AGAIN_IN_BEDROOM"));
    EXPECT_FALSE(flag("RUFO_DRESS") || flag("RUFO_TIE") || flag("WATER_OVER_BODY"));
    EXPECT_TRUE(flag("AGAIN_IN_STEP1"));
    expectScene("Festoria_Step3", 300, 0, 1);
}

TEST_F(PartyScenes, RunningOutOfTimeInsideAPlayerLevelEndsTheRun) {
    standIn().win();
    ASSERT_EQ(levelClass(), "Festoria_MiniStep");
    statics().totalScore[1] = 640;
    standIn().lose();
    EXPECT_EQ(childNames(), V{"youLose"});
    EXPECT_EQ(doc().youLose->tf("finalScore").text, "640");
}

TEST_F(PartyScenes, TheWelcomeClearsTheSceneFlagsAndTheCarryOver) {
    standIn().win();
    flag("HAIR_CURLER") = true;
    doc().createWelcome();
    EXPECT_EQ(flags().countSet(), 0);
    EXPECT_EQ(statics().stepTime, 240);
    EXPECT_EQ(statics().stepScore, 0);
    EXPECT_EQ(statics().stepHappiness, 0);
    EXPECT_EQ(statics().currentLevel, 1);
}

} // namespace
} // namespace cwtest
