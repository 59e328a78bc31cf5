// Level 4, bedtime: both room layouts played to the popup and on to the won screen by the walkthrough, the
// stroke of the brother's face, his prayer served once, the sleep before the popup and the time-out.

#include "KinfoldFixture.hpp"
#include "tests/kit/PartsForTests.hpp"

namespace kftest {
namespace {

// The opening's wishes have names because both layouts use them in different orders. They must
// stay above the two lists, which copy them: globals in one source file are built from top to
// bottom.
const std::string dog = "H wantDog";
const std::string startDog = "H startDog";
const std::string glove = "B wantGlove";
const std::string stroke = "B moveHand";
const std::string touchDog = "B wantDog";
const std::string push = "H pushRufo";
const std::string bite = "B biteNuvi";
const std::string bone = "H wantBone";
const std::string ball = "H wantBall";
const std::string toFloor = "H pickMe";
const std::string outOfWalker = "B pickMe";
const std::vector<std::string> bedtime{
    "B wantBendy", "H wantTwister", "H pickMe1",  "H wantRufo",       "H wantCow",
    "H wantDress", "H wantBlanket", "H wantBook", "B wantRattle",     "H giveLove",
    "H doPrayer",  "B doPrayer",    "H goToBed",  "H switchOffLight",
};
// Thirteen wishes, one more than the bed layout, which has no wannaSit. With the 14 of bedtime
// that makes 27 serves and 2700 points, against 26 and 2600.
const std::vector<std::string> floorOpening{
    dog,          startDog, glove, stroke,  touchDog,    push, bite, "B wantWalker",
    "H wannaSit", bone,     ball,  toFloor, outOfWalker,
};
const std::vector<std::string> bedOpening{
    dog, startDog, "B wantWalker", bone, outOfWalker, ball, glove, toFloor, stroke, touchDog, push, bite,
};

class Bedtime : public KinfoldFixture, public ::testing::WithParamInterface<Order> {};

TEST_P(Bedtime, EitherLayoutIsPlayedToTheWonScreen) {
    startLevel(4, seedDrawing(GetParam().draw));
    walkPast(bedtime.back());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(wishesServed(), GetParam().chain) << "the layout decides the opening's order";
    expectEachServeScored();
    EXPECT_TRUE(kit().endFlag());
    EXPECT_EQ(clipOf("light").currentFrame(), 2) << "the light is off";
    // The light is the last serve, and the popup follows only after the sleep, so the score and
    // total are read once it shows.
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
    // The two switches set the state in which the poem plays; the volumes are those expected while
    // it runs and after its end.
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
    // Index 8 is the brother's wantRattle, so the next wish on the walk is giveLove, which leads
    // to the poem.
    walkPast(bedtime[8]);
    ASSERT_FALSE(HasFatalFailure());
    if (c.musicOff) {
        // The flag and the volume are set together, so the music is both marked off and silent
        // before the poem tries to change it.
        statics().musicOff = true;
        sound().setMusicVolume(0);
    }
    // giveLove: the cuddle, the thought, then the poem
    ASSERT_TRUE(walk("level4", [&] { return labelOf("nuvi2") == "poemAnim"; })) << state();
    // Paused only once the poem has begun, and not resumed. The poem still reaches its end below,
    // because the pause does not stop the level's clips, and the volume must stay at 0 there too.
    if (c.paused) doc().pauseGame();
    EXPECT_DOUBLE_EQ(musicVolume(), c.during);
    ASSERT_TRUE(until([&] { return labelOf("nuvi2") == "fr_d1"; }, 1000)) << state();
    EXPECT_DOUBLE_EQ(musicVolume(), c.after);
}

// With music on, the poem lowers it to 20 and ends at 50. In the other two cases a 20 or 50 would
// mean that the poem had turned silent music on again.
INSTANTIATE_TEST_SUITE_P(Kinfold, Poem,
                         ::testing::Values(PoemCase{"MusicOn", false, false, 20, 50},
                                           PoemCase{"MusicOff", true, false, 0, 0},
                                           PoemCase{"Paused", false, true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BedtimeRules, TheLayoutDecidesWhereTheChildrenOpen) {
    startLevel(4, seedDrawing(0));
    // Index 0 is the floor layout: the heroine is shown by nuvi1, while the clip nuvi stays blank.
    EXPECT_EQ(labelOf("nuvi1"), "normal");
    EXPECT_EQ(labelOf("nuvi"), "blank");
    EXPECT_EQ(clipOf("bubbleB").scaleX, 1) << "floor: the brother's bubble stands on his right, unturned";
}

TEST_F(BedtimeRules, TheStrokeCountsOnFromTheTryAndOnlyOverHisFace) {
    startLevel(4, seedDrawing(0));
    walkPast(glove);
    ASSERT_TRUE(until([&] { return kit().wants(asker("B"), "moveHand"); }));
    const int before = kit().gameScore();
    // The count starts at 2, so 17 moves bring it to 19, one short. The single move after that
    // makes 20 and serves the wish.
    perform(rub("hitRufoFace", 17));
    EXPECT_EQ(kit().gameScore(), before) << "the try left the count at 2: 18 moves are needed";
    perform(rub("hitRufoFace", 1));
    EXPECT_EQ(kit().gameScore(), before + 100);
    EXPECT_EQ(asker("B").nextAction(), "wantDog");
}

TEST_F(BedtimeRules, TheBrothersPrayerIsServedOnce) {
    startLevel(4, seedDrawing(1));
    // Index 11 is the brother's doPrayer, already served here. Neither the frames that follow nor
    // a tap on him may score it again.
    walkPast(bedtime[11]);
    ASSERT_FALSE(HasFatalFailure());
    const int score = kit().gameScore();
    ticks(80); // the heroine's prayer goes on counting in the prayer timer's counter
    EXPECT_NE(asker("B").nextAction(), "doPrayer") << "the prayer wish does not come back";
    tapLevel("rufo");
    EXPECT_EQ(kit().gameScore(), score);
}

TEST_F(BedtimeRules, TheClockRunningOutDuringTheSleepStillWins) {
    startLevel(4, seedDrawing(1));
    walkPast(bedtime[12]);
    ASSERT_TRUE(until([&] { return kit().wants(asker("H"), "switchOffLight"); }));
    // Leaves so little time that the clock runs out during the sleep, after the last wish is
    // served. The level must then count as won, with no bonus.
    scoreboardOf(kit()).setClock(1, 20);
    tapLevel("hitLight");
    ASSERT_TRUE(until([&] { return kit().levelPop(); }, 40));
    EXPECT_FALSE(doc().youLose);
    EXPECT_EQ(kit().bonusScore(), 0);
    // The star depends on the time left: 3 here with nothing on the clock, where the level 1
    // walkthrough gets 1 with plenty to spare.
    EXPECT_EQ(statics().star, 3);
}

TEST_F(BedtimeRules, TheClockLosesTheLevelWhileTheHeroineIsCarried) {
    // The floor layout is needed, as wannaSit, the wish for which she is carried, is only in that
    // opening.
    startLevel(4, seedDrawing(0));
    walkPast(floorOpening[7]);
    ASSERT_TRUE(until([&] { return kit().wants(asker("H"), "wannaSit"); }));
    tapLevel("nuvi1");
    ASSERT_TRUE(kit().carries("Dnuvi"));
    ASSERT_TRUE(untilLost());
    // Eight wishes up to wantWalker were served; the carried one was not.
    EXPECT_EQ(statics().totalScore[4], 800);
}

} // namespace
} // namespace kftest
