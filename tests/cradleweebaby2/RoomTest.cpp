// Level 5, Rufo's room: played by the walkthrough whatever order the decorating tasks and the toys come in,
// the letters one by one onto their own slots, the crib close-up, the family scene and the loss to the clock.

#include "NurseryFixture.hpp"

#include "runtime/Random.hpp"

#include <set>

namespace cwtest {
namespace {

class Room : public NurseryFixture {
protected:
    void start(unsigned seed) {
        rt::Random::shared().seed(seed);
        startLevel(5);
    }
};

TEST_F(Room, EveryDrawnOrderIsPlayedToThePopupWith1900PointsAndNextShowsTheWonScreen) {
    std::set<std::vector<std::string>> orders;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        start(seed);
        ASSERT_TRUE(walk(
            "level5", [&] { return label("nuvi1") == "happy"; }, 9000));
        EXPECT_EQ(level().gameScore(), 1900);
        ASSERT_TRUE(waitFor([&] { return statics().levelup; }, 41));
        EXPECT_EQ(level().barFrame(), 100);
        EXPECT_EQ(label("crib"), "rufo");
        orders.insert(wishesServed());
        ASSERT_TRUE(waitFor([&] { return statics().clickLevelup; }, 60));
        tapOn("levelUp.scoreBox.btnNext");
        EXPECT_TRUE(doc().youWin) << "Next after the last level: the won screen";
        host->unload();
    }
    EXPECT_GT(orders.size(), 1u) << "the decorating tasks and the toys come in drawn orders";
}

TEST_F(Room, ALetterOverAnotherSlotStaysCarriedAndTheFourthClosesTheWish) {
    for (unsigned seed = 1; seed < 20; ++seed) {
        start(seed);
        if (waitForWish("h_wallpaper", 10)) break;
        host->unload();
    }
    tapOn("wallpaper");
    tapOn("hitwall");
    ASSERT_TRUE(waitForWish("h_alphabets", 300));
    tapOn("drag_ralpha");
    tapOn("oWall");
    EXPECT_TRUE(level().carries("Dobject")) << "the R does not go on the O's slot";
    const int score = level().gameScore();
    tapOn("rWall");
    EXPECT_FALSE(level().carrying());
    EXPECT_EQ(level().gameScore(), score + 100);
    EXPECT_EQ(clip("rWall").alpha, 1);
    for (const auto& [block, slot] : std::vector<std::pair<std::string, std::string>>{
             {"drag_ualpha", "uWall"}, {"drag_falpha", "fWall"}}) {
        tapOn(block);
        tapOn(slot);
    }
    EXPECT_TRUE(level().wants(nuvi(), "h_alphabets")) << "three letters leave the wish open";
    tapOn("drag_oalpha");
    tapOn("oWall");
    EXPECT_NE(nuvi().nextAction(), "h_alphabets");
}

// The close-up's football stands one parent deeper than the room's ball: its bounce still counts its
// passes on the level, comes back to rest and takes a tap again.
TEST_F(Room, TheCloseUpFootballBouncesBackToRestAndTakesATapAgain) {
    start(1);
    ASSERT_TRUE(walk(
        "level5",
        [&] {
            return label("zoomCrib") == "activity" && !nuvi().nextAction().empty() &&
                   level().wants(nuvi(), nuvi().nextAction()) && nuvi().nextAction() != "h_football" &&
                   clip("zoomCrib.football").currentFrame() == 1;
        },
        9000));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        tapOn("zoomCrib.football");
        ASSERT_EQ(clip("zoomCrib.football").currentLabel(), "bounce");
        tapOn("zoomCrib.football");
        EXPECT_EQ(clip("zoomCrib.football").currentLabel(), "bounce") << "a bouncing ball takes no tap";
        EXPECT_TRUE(waitFor([&] { return clip("zoomCrib.football").currentFrame() == 1; }, 4 * 19 + 2))
            << "four passes of the bounce, then rest";
    }
}

TEST_F(Room, TheClockLosesTheLevelAt0) {
    start(1);
    ticks(300 * 25);
    EXPECT_TRUE(doc().youLose);
}

} // namespace
} // namespace cwtest
