// Rules the five levels share: when the heroine's bubble shows after its post, and picks that fetch a
// prop only from where it lies (a prop on its "blank" frame keeps its place but is not there).

#include "NurseryFixture.hpp"

namespace cwtest {
namespace {

class SharedRules : public NurseryFixture {};

TEST_F(SharedRules, OnlyTheNightNurseryKeepsTheBubbleHiddenThroughItsDelay) {
    struct Case {
        int level;
        const char* wish;
        bool shownAtPost;
    };
    const Case cases[] = {{1, "h_book", false},
                          {2, "h_dress", true},
                          {3, "h_nuvipaint", true},
                          {4, "h_toysec", true},
                          {5, "h_wallpaper", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        startLevel(c.level);
        level().resetHint();
        level().showHint(c.wish);
        for (int frame = 0; frame < 2; ++frame) {
            EXPECT_EQ(clip("hint").visible, c.shownAtPost) << "frame " << frame << " of the delay";
            EXPECT_EQ(clip("hint").currentFrame(), 1) << "the bubble waits closed";
            ticks(1);
        }
        ticks(1);
        EXPECT_TRUE(clip("hint").visible) << "the bubble pops up after its 3 frames";
        EXPECT_GT(clip("hint").currentFrame(), 1);
        host->unload();
    }
}

// A wish that several props can serve: a tap on the place of one that is gone fetches nothing, a tap on
// one that lies there fetches it.
TEST_F(SharedRules, APickFetchesOnlyAPropThatLiesThere) {
    struct Case {
        int level;
        const char* wish;
        const char* gone;
        const char* lying;
    };
    const Case cases[] = {
        {3, "h_ball", "ball2", "ball1"},                  // the basketball before the throw
        {3, "h_ball1", "ball1", "ball2"},                 // the ball where the throw landed
        {3, "h_pickball", "wball12", "wball2"},           // rolled away after a miss of the second kind
        {3, "h_pickball", "wball2", "wball12"},           // ... of the first kind
        {3, "h_wball", "wball12", "wball2"},              // put aside after the last throw
        {4, "h_alphabets", "drag_ralpha", "drag_ualpha"}, // a block already in the trolley
        {5, "h_alphabets", "drag_ralpha", "drag_ualpha"}, // a block already on the wall
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.wish) + " " + c.gone);
        startLevel(c.level);
        clip(c.gone).gotoAndStop("blank");
        clip(c.lying).gotoAndStop(1);
        level().resetHint();
        level().showHint(c.wish);
        ASSERT_TRUE(waitForWish(c.wish, 10));
        tapOn(c.gone);
        EXPECT_FALSE(level().carrying()) << "nothing lies at " << c.gone;
        ticks(1);
        tapOn(c.lying);
        EXPECT_TRUE(level().carries("Dobject"));
        EXPECT_EQ(label(c.lying), "blank") << "fetched from where it lay";
        host->unload();
    }
}

} // namespace
} // namespace cwtest
