// The bath level played to its popup: the heater, the tub, the close-up's dips, wipes, shampoo and
// rubbing, the shower, the towel, the drying, the wrap and the photo.

#include "LevelFixture.hpp"

namespace cwtest {
namespace {

class Level2Test : public LevelFixture {
protected:
    std::string spot(int i) { return "hitW" + std::to_string(11 * i); }
    bool held(const std::string& copy) { return object(copy)->x > -200; }
    // The brother's bubble stands open on its picture `n`.
    bool babyAsks(int n) { return label("bubbleRufo") == "canAct" && frame("bubbleRufo.hint") == n; }

    // From the start to the brother's wish for shampoo in the close-up.
    void upToShampoo() {
        ASSERT_TRUE(waitForWish("bubbleM", "clickHeater"));
        tapOn("hitHeater");
        ASSERT_TRUE(waitFor([&] { return label("heater") == "end"; }, 20));
        tapOn("hitButton");
        ASSERT_TRUE(waitForWish("bubbleH", "openTap"));
        tapOn("nuvi.hit");
        ASSERT_TRUE(waitForWish("bubbleM", "dropRufo"));
        tapOn("mom1.hit1");
        ASSERT_TRUE(waitForWish("bubbleH", "wantNapkinH"));
        carry("hNapkin", "nuvi.hit");
        ASSERT_TRUE(waitForWish("bubbleM", "wantNapkin"));
        tapOn("sNapkin");
        ASSERT_TRUE(waitFor([&] { return level().currentFrame() == 10; }, 20));
        EXPECT_EQ(frame("hand1"), 5);
        tapOn("hitTub");
        ASSERT_TRUE(waitFor([&] { return babyAsks(1); }, 100)) << "the first wipe";
        strokeOver("hitTubRufo", 5);
        ASSERT_TRUE(waitFor([&] { return babyAsks(2); }, 100)) << "the shampoo";
    }

    // The level's walkthrough to its popup; the mother's bubble turns round for the wrap.
    void playToPopup() {
        ASSERT_TRUE(walk("level2", [&] { return asks("bubbleM", "wantWrap"); }));
        EXPECT_DOUBLE_EQ(clip("bubbleM").scaleX, -1);
        ASSERT_TRUE(walk("level2", [&] { return entriesWalked() == 18; }));
        EXPECT_DOUBLE_EQ(clip("bubbleM").scaleX, 1);
        ASSERT_TRUE(walk("level2", [&] { return label("levelUp") == "end"; }));
    }
};

TEST_F(Level2Test, TheBathReachesThePopupWith2000Points) {
    startLevel(2);
    playToPopup();
    if (HasFatalFailure()) return;
    EXPECT_EQ(text("levelUp.scoreBox.levelScore"), "2000");
    EXPECT_EQ(frame("gameBar"), 100);
    const auto r = record(2);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], 2000);
    EXPECT_EQ(r[2], r[0] + r[1]);
    EXPECT_EQ(statics().levelStar[2], 3);
}

// A spot takes shampoo once: a second tap on it, or a tap beside the spots, leaves the bottle carried.
TEST_F(Level2Test, ASpotTakesShampooOnce) {
    startLevel(2);
    upToShampoo();
    if (HasFatalFailure()) return;
    tapOn("hitShampoo");
    tapOn(spot(1));
    EXPECT_EQ(frame("rufo2.W11"), 2);
    ASSERT_TRUE(waitFor([&] { return held("Dshampoo"); }, 30));
    tapOn(spot(1));
    tapOn("bubbleRufo");
    ticks(20);
    EXPECT_TRUE(held("Dshampoo"));
    EXPECT_EQ(frame("rufo2.W11"), 2);
    tapOn(spot(2));
    EXPECT_FALSE(held("Dshampoo"));
    EXPECT_EQ(frame("rufo2.W22"), 2);
}

} // namespace
} // namespace cwtest
