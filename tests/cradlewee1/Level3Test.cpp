// The grooming level played to its popup through both draws of each garment order, and its rules at
// the edges: the lotion close-up, the cupboard's fixed return points, the nail cutting.

#include "LevelFixture.hpp"

namespace cwtest {
namespace {

class Level3Test : public LevelFixture {
protected:
    bool copyHeld(const std::string& copy) { return object(copy)->x > -600; }

    // From the level's start through the lotion's close-up to its rubbing wish: the brother unwrapped,
    // each patch tapped with the lotion.
    void lotionToRub() {
        startLevel(3);
        ASSERT_TRUE(waitForWish("bubbleH", "clickMe"));
        tapOn("nuvi.hit");
        ASSERT_TRUE(waitForWish("bubbleH", "removeWrap"));
        carry("rufo", "hitBasket");
        ASSERT_TRUE(waitForWish("bubbleH", "wantLotion"));
        tapOn("lotion");
        ASSERT_TRUE(waitFor([&] { return level().currentFrame() == 10; }, 20)) << "the close-up";
        for (int i = 1; i <= 9; ++i) {
            const std::string zone = "hitW" + std::to_string(i);
            tapOn(zone);
            EXPECT_EQ(frame("rufo1.W" + std::to_string(i)), 2);
            if (i < 9) {
                ASSERT_TRUE(waitFor([&] { return copyHeld("Dlotion"); }, 20));
            }
        }
        ASSERT_TRUE(waitForWish("bubbleH", "applyLotion"));
    }

    // ... and every patch rubbed, powdered and sponged, back in the room.
    void lotionCloseUp() {
        lotionToRub();
        if (HasFatalFailure()) return;
        for (int i = 1; i <= 9; ++i)
            strokeOver("hitW" + std::to_string(i), 2);
        ASSERT_TRUE(waitForWish("bubbleH", "wantPowder"));
        carry("hitPowder", "hitRufo");
        ASSERT_TRUE(waitForWish("bubbleH", "wantSponge"));
        carry("hitSponge", "hitRufo");
        ASSERT_TRUE(waitFor([&] { return level().currentFrame() == 1; }, 40)) << "back in the room";
    }

    // The level's walkthrough to its popup; the brother dressed step by step, the cupboard shut.
    void playToPopup() {
        ASSERT_TRUE(walk("level3", [&] { return asks("bubbleH", "tickleRufo"); }));
        EXPECT_EQ(label("rufo"), "normal5");
        EXPECT_EQ(frame("cupboard"), 1);
        ASSERT_TRUE(walk("level3", [&] { return asks("bubbleH", "wantSocks"); }));
        EXPECT_EQ(label("rufo"), "normal8");
        ASSERT_TRUE(walk("level3", [&] { return label("levelUp") == "end"; }));
    }
};

TEST_F(Level3Test, EveryDrawOfTheGarmentsReachesThePopupWith2600Points) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        startLevel(3, seed);
        playToPopup();
        if (HasFatalFailure()) return;
        EXPECT_EQ(text("levelUp.scoreBox.levelScore"), "2600");
        EXPECT_EQ(frame("gameBar"), 100);
        const auto r = record(3);
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[0], 2600);
        EXPECT_EQ(r[2], r[0] + r[1]);
        EXPECT_EQ(statics().levelStar[3], 3);
        host->unload();
    }
}

TEST_F(Level3Test, ACupboardItemDroppedOffTheBrotherFliesToItsShelfPoint) {
    lotionCloseUp();
    ASSERT_TRUE(waitForWish("bubbleH", "openCupboard"));
    tapOn("hitCupboard");
    ASSERT_TRUE(waitForWish("bubbleH", "wantDiper"));
    const int bar = frame("gameBar");
    tapOn("hitS3");
    EXPECT_EQ(frame("hand1"), 9);
    tapOn("milk"); // beside the brother: a wrong drop
    EXPECT_EQ(frame("gameBar"), bar - 2);
    ticks(12);
    EXPECT_DOUBLE_EQ(object("Ddiper")->x, -700); // parked again once home
    EXPECT_TRUE(object("cupboard.diper")->visible);
    EXPECT_EQ(frame("hand1"), 1);
}

// A zone the art names "hitW" without a patch's number is no patch's: moving over it rubs nothing, and
// the rubbing wish stays open; the same zone under its own name rubs its patch.
TEST_F(Level3Test, AZoneNamedWithoutAPatchNumberRubsNothing) {
    lotionToRub();
    if (HasFatalFailure()) return;
    rt::DisplayObject* zone = object("hitW1");
    ASSERT_NE(zone, nullptr);
    const int unrubbed = frame("rufo1.W1.mc");
    for (const char* name : {"hitWx", "hitW", "hitW1x", "hitW+1", "hitW10", "hitW0", "hitW99999999999"}) {
        zone->name = name;
        strokeOver(name, 2);
        EXPECT_EQ(frame("rufo1.W1.mc"), unrubbed) << name;
        EXPECT_TRUE(asks("bubbleH", "applyLotion")) << name;
    }
    zone->name = "hitW1";
    strokeOver("hitW1", 2);
    EXPECT_GT(frame("rufo1.W1.mc"), unrubbed);
}

// Before the first wish the free props can be picked; dropped anywhere they fly home at no cost.
TEST_F(Level3Test, AFreePropBeforeTheFirstWishFliesHomeForNothing) {
    startLevel(3);
    ticks(3);
    tapOn("milk");
    EXPECT_FALSE(object("milk")->visible);
    tapOn("nuvi.hit");
    EXPECT_EQ(frame("gameBar"), 1);
    EXPECT_TRUE(waitFor([&] { return object("milk")->visible; }, 12));
    EXPECT_TRUE(waitForWish("bubbleH", "clickMe"));
    EXPECT_EQ(label("nuvi"), "normal");
}

} // namespace
} // namespace cwtest
