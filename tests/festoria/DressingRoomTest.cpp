// The dressing room, the first scene of player level 3, by pointer taps: the whole chain to the
// hand-over, the tool icons shuffled at each opening with the glow on the wanted one, the clock running
// out before the mother's tap, and the wrong drops that only the pony and the gift know.

#include "DressUpFixture.hpp"
#include "tests/kit/PartsForTests.hpp"

#include "episode/EpisodeDocument.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Random.hpp"

#include <algorithm>

#include <set>

namespace cwtest {
namespace {

class DressingRoom : public DressUpFixture {};

TEST_F(DressingRoom, TheWholeChainHandsOverItsSecondsScoreAndBar) {
    startScene(4);
    EXPECT_EQ(text("txtTime"), "06:00");
    flag("NUVI_NEW_DRESS") = false;
    playDressingRoom();
    // The tap on Nuvi for the mother hands over at once: 35 steps of 100 and the bar 7 frames on.
    ASSERT_EQ(statics().currentLevel, 5);
    EXPECT_EQ(statics().stepScore, 3500);
    EXPECT_GT(statics().stepTime, 200);
    EXPECT_LE(statics().stepTime, 360);
    EXPECT_GE(statics().stepHappiness, 8);
    EXPECT_TRUE(flag("NUVI_NEW_DRESS")) << "the new dress goes on to the hair styling";
    ticks(1);
    EXPECT_EQ(levelClass(), "Festoria_Step5");
}

// Each opening deals the tools out afresh; over ten seeds the nail icons take more than one order, and
// every order holds each tool once. The close-ups played by hand check the glow at every stage.
TEST_F(DressingRoom, EachOpeningShufflesTheToolsAndTheGlowFollowsTheWantedOne) {
    std::set<std::vector<std::string>> orders;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        startScene(4);
        rt::Random::shared().seed(seed);
        playToNailBox();
        auto labels = iconLabels("nailPaintInZoom", 4);
        orders.insert(labels);
        std::sort(labels.begin(), labels.end());
        EXPECT_EQ(labels, (std::vector<std::string>{"fourLbl", "oneLbl", "threeLbl", "twoLbl"}));
        if (seed <= 2) {
            playNailCloseUp();
            ASSERT_TRUE(waitForWish("bubbleH", "fr_makeupBox"));
            tapOn("hitPlaceMakeupBox");
            auto six = iconLabels("makeupInZoom", 6);
            std::sort(six.begin(), six.end());
            EXPECT_EQ(six, (std::vector<std::string>{"fiveLbl", "fourLbl", "oneLbl", "sixLbl", "threeLbl",
                                                     "twoLbl"}));
            playMakeupCloseUp();
            ASSERT_TRUE(waitForWish("bubbleH", "fr_clickMe"));
        }
    }
    EXPECT_GT(orders.size(), 1u);
}

// The glow rests 20 frames, then pulses 14 with the highlight cue on its second frame.
TEST_F(DressingRoom, TheGlowRestsThenPulsesOncePerCycle) {
    startScene(4);
    auto& glow = kit().glow();
    auto icon = std::make_shared<rt::MovieClip>();
    kit().activateGlow(icon);
    std::vector<int> pulseFrames;
    for (int f = 1; f <= 68; ++f)
        glow.step([&](const std::string& cue) {
            EXPECT_EQ(cue, "highlight");
            pulseFrames.push_back(f);
        });
    EXPECT_EQ(pulseFrames, (std::vector<int>{22, 56})) << "20 still frames, then the pulse's second frame";
    // The pulse's filters swell to their widest in its middle and fade to nothing at its end.
    glow.restOver();
    std::vector<double> strengths;
    for (int f = 1; f <= 14; ++f) {
        glow.step({});
        if (f % 2 == 0 && !icon->filters.empty()) strengths.push_back(icon->filters.front().strength);
    }
    ASSERT_EQ(strengths.size(), 7u);
    EXPECT_NEAR(strengths[2], 2.4, 1e-9);
    EXPECT_NEAR(icon->filters.front().blurX, 7, 1e-9);
    EXPECT_EQ(icon->filters.front().strength, 0) << "the pulse ends invisible";
    kit().deActivateGlow();
    EXPECT_TRUE(icon->filters.empty());
    glow.step([&](const std::string&) { ADD_FAILURE() << "no cue while off"; });
}

TEST_F(DressingRoom, TheClockRunningOutBeforeTheMothersTapLosesThePlayerLevel) {
    startScene(4);
    serve("fr_horse", "horse", "nuvi1");
    EXPECT_EQ(frame("gameBar"), 7) << "the pony sets the bar outright";
    ASSERT_TRUE(waitFor([&] { return frame("hand1") == 17; }));
    scoreboardOf(kit()).setSeconds(2);
    ASSERT_TRUE(waitFor([&] { return childNames() == std::vector<std::string>{"youLose"}; }, 200));
    EXPECT_EQ(statics().totalScore[3], 100);
}

// The end laugh and the mother's entrance shield nothing: a clock at 0 there still loses the level.
TEST_F(DressingRoom, TheClockRunningOutDuringTheEndLaughLoses) {
    startScene(4);
    ASSERT_NO_FATAL_FAILURE(playToEndLaugh());
    ASSERT_TRUE(waitFor([&] { return label("nuvi1") == "endLaugh"; }, 200));
    scoreboardOf(kit()).setSeconds(1);
    ASSERT_TRUE(waitFor([&] { return childNames() == std::vector<std::string>{"youLose"}; }, 60));
    EXPECT_EQ(statics().totalScore[3], 3400) << "the score of that moment, the mother's tap not made";
}

TEST_F(DressingRoom, OnlyThePonyAndTheGiftGoBackOnAWrongDrop) {
    startScene(4);
    kit().setBar(20);
    tapOn("horse"); // before its bubble opens: a wrong drop costs nothing
    tapOn("hitCupBoardDoor");
    ticks(12);
    EXPECT_FALSE(kit().carrying());
    EXPECT_EQ(frame("gameBar"), 20);
    ASSERT_TRUE(waitForWish("bubbleH", "fr_horse"));
    tapOn("horse");
    tapOn("hitCupBoardDoor");
    ticks(12);
    EXPECT_EQ(frame("gameBar"), 18) << "a wrong drop while the wish is open costs 2 bar frames";
    EXPECT_TRUE(object("horse")->visible);
    carry("horse", "nuvi1");
    ASSERT_TRUE(waitFor([&] { return frame("hand1") == 17; }));
    tapOn("hitCupBoardDoor");
    ASSERT_TRUE(waitFor([&] { return frame("hand1") == 2; }));
    tapOn("nuvi1");
    tapOn("horse"); // Nuvi stays at the pointer
    ticks(12);
    EXPECT_TRUE(kit().carries("Dnuvi"));
}

} // namespace
} // namespace cwtest
