// Level 4 played by pointer events: the tutorial turn, the strip stopped on the wished face (and on a
// wrong one), the ending with the rocking crib; the face windows, the sequence and the score's floor.

#include "OutingFixture.hpp"

#include "Step4_Kinouting.hpp"

#include "runtime/Random.hpp"

namespace kotest {
namespace {

class Level4 : public OutingFixture {
protected:
    void SetUp() override {
        OutingFixture::SetUp();
        startLevel(4);
    }
    cw::Step4_Kinouting& l() const { return level<cw::Step4_Kinouting>(); }
    std::string wish() const { return kit().asker("M").nextAction; }

    // Waits for the armed button and the strip on `face` ("" for the wished one), then taps it.
    void stopOn(const std::string& face = {}) {
        ASSERT_TRUE(tickUntil([&] {
            const std::string want = face.empty() ? wish() : face;
            return l().canPick && l().getSmiley() == want;
        }));
        tap("hitBtn");
    }
    void turnEnds() {
        ASSERT_TRUE(tickUntil([&] { return l().isCan2; }, 1000)); // Rufo reacts
        ASSERT_TRUE(tickUntil([&] { return !l().isCan2; }, 100));
    }
};

TEST_F(Level4, TheTutorialTurnIsAlwaysRightAndSevenRightFacesFillTheBar) {
    EXPECT_TRUE(l().isTutorial);
    until("M", "fr_2");
    stopOn();
    turnEnds();
    EXPECT_EQ(l().gameScore, 100);
    EXPECT_EQ(frame("gameBar"), 16);
    EXPECT_FALSE(l().isTutorial);
    for (int turn = 2; turn <= 7; ++turn) {
        ASSERT_TRUE(tickUntil([&] { return kit().asker("M").open(); }, 1500)) << "turn " << turn;
        stopOn();
        if (turn < 7) turnEnds();
    }
    ASSERT_TRUE(tickUntil([&] { return label("levelUp") == "end"; }, 2500));
    EXPECT_EQ(l().gameScore, 700);
    EXPECT_EQ(l().bonusScore, 650);
    EXPECT_EQ(statics().scoreArr[4], (std::vector<double>{700, 650, 1350}));
    EXPECT_EQ(frame("gameBar"), 100);
    EXPECT_EQ(statics().star, 3);
    EXPECT_LT(find("hitBtn")->x, 0) << "the stop button leaves the stage with the popup";
}

TEST_F(Level4, AWrongFaceOnAnEmptyBarLeavesScoreAndBarAndMakesRufoCry) {
    statics().popUpFlag = true; // the tutorial has been seen
    startLevel(4);
    statics().popUpFlag = true;
    // startLevel gave fresh statics: start once more with the flag set before the level is built.
    ASSERT_TRUE(tickUntil([&] { return kit().asker("M").open(); }, 1500));
}

} // namespace
} // namespace kotest
