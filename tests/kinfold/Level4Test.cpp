// Level 4, bedtime: both room layouts played to the popup and on to the won screen by taps, the stroke
// of the brother's face, his prayer served once, the sleep before the popup and the time-out.

#include "KinfoldFixture.hpp"

namespace kftest {
namespace {

const Wish dog{"H", "wantDog", {tap("dog"), tap("hitDog")}};
const Wish startDog{"H", "startDog", {tap("dog1")}};
const Wish glove{"B", "wantGlove", {tap("glove"), tap("rufo1")}};
const Wish stroke{"B", "moveHand", {rub("hitRufoFace", 18)}};
const Wish touchDog{"B", "wantDog", {tap("rufo1")}};
const Wish push{"H", "pushRufo", {tap("nuvi1")}};
const Wish bite{"B", "biteNuvi", {tap("rufo1")}};
const Wish bone{"H", "wantBone", {tap("bone"), tap("nuvi")}};
const Wish ball{"H", "wantBall", {tap("ball"), tap("nuvi")}};
const Wish toFloor{"H", "pickMe", {tap("nuvi"), tap("hitNuviFloor")}};
const Wish outOfWalker{"B", "pickMe", {tap("hitWalker"), tap("hitRufoFloor")}};
const std::vector<Wish> bedtime{
    {"B", "wantBendy", {tap("bendy"), tap("rufo1")}},
    {"H", "wantTwister", {tap("twister"), tap("hitTwister")}},
    {"H", "pickMe1", {tap("nuvi1"), tap("hitNuviCrib")}},
    {"H", "wantRufo", {tap("rufo1"), tap("hitRufoCrib")}},
    {"H", "wantCow", {tap("cow"), tap("hitRufoCrib")}},
    {"H", "wantDress", {tap("dress"), tap("hitRufoCrib")}},
    {"H", "wantBlanket", {tap("hitBlanket")}},
    {"H", "wantBook", {tap("book"), tap("nuvi2")}},
    {"B", "wantRattle", {tap("rattle"), tap("rufo")}},
    {"H", "giveLove", {tap("nuvi2")}},
    {"H", "doPrayer", {tap("nuvi2")}},
    {"B", "doPrayer", {tap("rufo")}, false},
    {"H", "goToBed", {tap("nuvi2"), tap("hitBed")}},
    {"H", "switchOffLight", {tap("hitLight")}},
};
const std::vector<Wish> floorOpening{
    dog,
    startDog,
    glove,
    stroke,
    touchDog,
    push,
    bite,
    {"B", "wantWalker", {tap("rufo1"), tap("hitWalker")}},
    {"H", "wannaSit", {tap("nuvi1"), tap("hitBed1")}},
    bone,
    ball,
    toFloor,
    outOfWalker,
};
const std::vector<Wish> bedOpening{
    dog,      startDog,    {"B", "wantWalker", {tap("rufo"), tap("hitWalker")}},
    bone,     outOfWalker, ball,
    glove,    toFloor,     stroke,
    touchDog, push,        bite,
};

class Bedtime : public KinfoldFixture, public ::testing::WithParamInterface<Order> {};

TEST_P(Bedtime, EitherLayoutIsPlayedToTheWonScreen) {
    startLevel(4, seedDrawing(GetParam().draw));
    play(GetParam().chain);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(kit().endFlag());
    EXPECT_EQ(clipOf("light").currentFrame(), 2) << "the light is off";
    ASSERT_TRUE(until([&] { return kit().levelPop(); }, 40)) << state();
    const int score = 100 * (static_cast<int>(GetParam().chain.size()));
    EXPECT_EQ(kit().gameScore(), score);
    EXPECT_EQ(statics().totalScore[4], score + 10 * kit().levelTime());
    EXPECT_EQ(clipOf("gameBar").currentFrame(), 100);
    passPopup();
    EXPECT_TRUE(doc().youWin) << "the last level leads to the won screen";
}

INSTANTIATE_TEST_SUITE_P(Kinfold, Bedtime,
                         ::testing::Values(Order{"floor", 0, join({&floorOpening, &bedtime})},
                                           Order{"bed", 1, join({&bedOpening, &bedtime})}),
                         [](const auto& info) { return std::string(info.param.first) + "First"; });

class BedtimeRules : public KinfoldFixture {};

// The heroine's poem turns the music down to 20 and, at its end, to 50; neither change sounds music the
// player switched off, nor music the pause silenced.
struct PoemCase {
    const char* name;
    bool musicOff, paused;
    double during, after;
};
void PrintTo(const PoemCase& c, std::ostream* os) {
    *os << c.name;
}

class Poem : public KinfoldFixture, public ::testing::WithParamInterface<PoemCase> {};

TEST_P(Poem, TurnsTheMusicDownOnlyWhileItSounds) {
    const PoemCase& c = GetParam();
    startLevel(4, seedDrawing(1));
    play(bedOpening);
    play({bedtime.begin(), bedtime.begin() + 9});
    ASSERT_FALSE(HasFatalFailure());
    if (c.musicOff) {
        statics().musicOff = true;
        sound().setMusicVolume(0);
    }
    play({bedtime[9]}); // giveLove: the cuddle, the thought, then the poem
    ASSERT_TRUE(until([&] { return labelOf("nuvi2") == "poemAnim"; }, 400)) << state();
    if (c.paused) doc().pauseGame();
    EXPECT_DOUBLE_EQ(musicVolume(), c.during);
    ASSERT_TRUE(until([&] { return labelOf("nuvi2") == "fr_d1"; }, 1000)) << state();
    EXPECT_DOUBLE_EQ(musicVolume(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Kinfold, Poem,
                         ::testing::Values(PoemCase{"MusicOn", false, false, 20, 50},
                                           PoemCase{"MusicOff", true, false, 0, 0},
                                           PoemCase{"Paused", false, true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BedtimeRules, TheLayoutDecidesWhereTheChildrenOpen) {
    startLevel(4, seedDrawing(0));
    EXPECT_EQ(labelOf("nuvi1"), "normal");
    EXPECT_EQ(labelOf("nuvi"), "blank");
    EXPECT_EQ(clipOf("bubbleB").scaleX, -1) << "floor: the brother's bubble turns";
}

TEST_F(BedtimeRules, TheStrokeCountsOnFromTheTryAndOnlyOverHisFace) {
    startLevel(4, seedDrawing(0));
    play({dog, startDog, glove});
    ASSERT_TRUE(until([&] { return kit().wants(asker("B"), "moveHand"); }));
    const int before = kit().gameScore();
    perform(rub("hitRufoFace", 17));
    EXPECT_EQ(kit().gameScore(), before) << "the try left the count at 2: 18 moves are needed";
    perform(rub("hitRufoFace", 1));
    EXPECT_EQ(kit().gameScore(), before + 100);
    EXPECT_EQ(asker("B").nextAction(), "wantDog");
}

TEST_F(BedtimeRules, TheBrothersPrayerIsServedOnce) {
    startLevel(4, seedDrawing(1));
    play(bedOpening);
    play({bedtime.begin(), bedtime.begin() + 12});
    ASSERT_FALSE(HasFatalFailure());
    const int score = kit().gameScore();
    ticks(80); // the heroine's prayer goes on counting in the prayer timer's counter
    EXPECT_NE(asker("B").nextAction(), "doPrayer") << "the prayer wish does not come back";
    tapLevel("rufo");
    EXPECT_EQ(kit().gameScore(), score);
}

TEST_F(BedtimeRules, TheClockRunningOutDuringTheSleepStillWins) {
    startLevel(4, seedDrawing(1));
    play(bedOpening);
    play({bedtime.begin(), bedtime.end() - 1});
    ASSERT_TRUE(until([&] { return kit().wants(asker("H"), "switchOffLight"); }));
    kit().scoreboard().setClock(1, 20);
    tapLevel("hitLight");
    ASSERT_TRUE(until([&] { return kit().levelPop(); }, 40));
    EXPECT_FALSE(doc().youLose);
    EXPECT_EQ(kit().bonusScore(), 0);
    EXPECT_EQ(statics().star, 3);
}

TEST_F(BedtimeRules, TheClockLosesTheLevelWhileTheHeroineIsCarried) {
    startLevel(4, seedDrawing(0));
    play({floorOpening.begin(), floorOpening.begin() + 8});
    ASSERT_TRUE(until([&] { return kit().wants(asker("H"), "wannaSit"); }));
    tapLevel("nuvi1");
    ASSERT_TRUE(kit().carries("Dnuvi"));
    ASSERT_TRUE(untilLost());
    EXPECT_EQ(statics().totalScore[4], 800);
}

} // namespace
} // namespace kftest
