// The nursery level's rules at its edges: the dark room, the upside-down first bubble, the rattle that
// flies home from a wrong drop, the pause button while the rattle is carried.

#include "LevelFixture.hpp"

namespace cwtest {
namespace {

class Level1Test : public LevelFixture {
protected:
    // The level's walkthrough to its popup; the bar on the way to the last wish and after its serve.
    void playToPopup() {
        ASSERT_TRUE(walk("level1", [&] { return asks("bubbleM", "removeCloth"); }));
        EXPECT_EQ(frame("gameBar"), 82);
        ASSERT_TRUE(walk("level1", [&] { return entriesWalked() == 10; }));
        EXPECT_EQ(frame("gameBar"), 91); // the last callback then fills it
        ASSERT_TRUE(walk("level1", [&] { return label("levelUp") == "end"; }));
    }
};

TEST_F(Level1Test, TheRattleIsForTheLitRoomAndFliesHomeFromAWrongDrop) {
    startLevel(1);
    ticks(12);
    tapOn("rattle"); // the room is still dark
    EXPECT_TRUE(object("rattle")->visible);
    EXPECT_DOUBLE_EQ(object("Drattle")->x, -300);

    ASSERT_TRUE(waitForWish("bubbleH", "switchOnLight"));
    EXPECT_DOUBLE_EQ(clip("bubbleH").scaleY, 1); // placed upside down, turned back to point its tail at Nuvi
    tapOn("button1");
    ASSERT_TRUE(waitForWish("bubbleH", "switchOffLamp"));
    const int bar = frame("gameBar");
    EXPECT_EQ(bar, 10);

    tapOn("rattle");
    EXPECT_FALSE(object("rattle")->visible);
    tapOn("btnPause"); // while carrying a copy with a home: a wrong drop, not a pause
    EXPECT_FALSE(statics().Paused);
    EXPECT_EQ(frame("gameBar"), bar - 2);
    EXPECT_EQ(label("nuvi"), "tense");
    EXPECT_TRUE(waitFor([&] { return object("rattle")->visible; }, 12));
    EXPECT_DOUBLE_EQ(object("Drattle")->x, -300);

    tapOn("button1");
    EXPECT_DOUBLE_EQ(clip("bubbleH").scaleY, 1);
    EXPECT_EQ(frame("lamp"), 2);
}

// The popup's buttons wait for the stars; Next leads to the next card, Replay builds the level anew.
TEST_F(Level1Test, ThePopupsButtonsWaitForTheStarsThenLeadOn) {
    startLevel(1);
    playToPopup();
    if (HasFatalFailure()) return;
    EXPECT_EQ(frame("gameBar"), 100);
    EXPECT_EQ(text("levelUp.scoreBox.levelScore"), "1000");
    EXPECT_FALSE(statics().starFlag);
    tapOn("levelUp.scoreBox.btnNext"); // the stars are still coming in
    EXPECT_TRUE(doc().container != nullptr);
    ASSERT_TRUE(waitFor([&] { return statics().starFlag; }, 40));
    tapOn("levelUp.scoreBox.btnReplay");
    ASSERT_TRUE(doc().container != nullptr);
    EXPECT_EQ(statics().currentLevel, 1);
    EXPECT_EQ(text("scoreText"), "0");
    EXPECT_EQ(label("levelUp"), "");
    playToPopup();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitFor([&] { return statics().starFlag; }, 40));
    tapOn("levelUp.scoreBox.btnNext");
    EXPECT_TRUE(doc().container == nullptr);
    EXPECT_TRUE(doc().tutorial != nullptr);
    EXPECT_EQ(statics().currentLevel, 2);
    EXPECT_EQ(statics().levelStar[1], 3);
}

} // namespace
} // namespace cwtest
