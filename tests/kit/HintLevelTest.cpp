// The synthetic hint-form level played end to end: the heroine's speech bubble, a toy carried to its
// zone, a tap wish of her brother, the win pose and the popup; and under a counting clock, the loss.

#include "KitTestEpisode.hpp"

#include "runtime/Stage.hpp"
#include "runtime/TextField.hpp"

namespace kittest {
namespace {

// Each test starts an episode document, steps the stage by whole frames and presses clips through
// pointer events, then reads the outcome from clip labels, the level and the episode's statics.
// Frame counts add up within a test, so inserting a tick shifts each later expectation. The
// expected numbers come from hintConstants and, for the counting clock, from KitLateHintLevel; a
// change there has to be carried over here.
class HintLevel : public KitFixture {
protected:
    // Needs a started level. It also serves the tests on lateHintEpisode, as KitLateHintLevel
    // derives from KitHintLevel.
    KitHintLevel& lvl() const { return level<KitHintLevel>(); }
    cw::Asker& heroine() const { return lvl().asker("H"); }
};

TEST_F(HintLevel, BubbleOpensThreeFramesAfterItsPost) {
    start(hintEpisode());
    EXPECT_EQ(clipOf("hint.hint").currentLabel(), "h_toy") << "the post sets the bubble's label at once";
    ticks(2);
    EXPECT_FALSE(clipOf("hint").visible);
    ticks(1);
    EXPECT_TRUE(clipOf("hint").visible) << "posted in set-up, it opens on frame 3";
    EXPECT_EQ(clipOf("hint").currentFrame(), 2);
    EXPECT_FALSE(heroine().called());
    ticks(1);
    EXPECT_EQ(clipOf("hint").currentLabel(), "end");
    EXPECT_TRUE(heroine().called());
    EXPECT_EQ(clipOf("hand").currentFrame(), 2) << "SetHand points at the open wish";
}

TEST_F(HintLevel, HeroineWithNoCalledWishOnlyWatches) {
    start(hintEpisode());
    // Called in frame 4, her count restarts there: a rung on the 61st frame after, then every 60.
    ticks(4);
    ASSERT_TRUE(heroine().called());
    ticks(60);
    EXPECT_EQ(clipOf("nuvi1").currentLabel(), "normal");
    ticks(1);
    EXPECT_EQ(clipOf("nuvi1").currentLabel(), "watch");
    ticks(60);
    EXPECT_EQ(clipOf("nuvi1").currentLabel(), "tense");
    lvl().resetHint(); // the wish withdrawn: she calms down to watching and back
    clipOf("nuvi1").gotoAndStop("normal");
    std::vector<std::string> seen;
    ticks(1);
    // With the single tick before the loop, the samples fall 61, 121 and 181 frames after the wish
    // was withdrawn, each one period of 60 further on, so each sees one new rung.
    for (int i = 0; i < 3; ++i) {
        ticks(60);
        seen.push_back(clipOf("nuvi1").currentLabel());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"watch", "normal", "watch"}));
}

TEST_F(HintLevel, PlayedToTheLevelUpPopupByTaps) {
    start(hintEpisode());
    ticks(4);
    tapTarget("toy");
    ASSERT_TRUE(lvl().carries("Dtoy"));
    EXPECT_EQ(clipOf("toy").currentFrame(), 2) << "the home shows the toy taken";
    EXPECT_EQ(clipOf("hand").currentFrame(), 3) << "the hand points at the drop zone";
    ticks(1);
    EXPECT_FALSE(clipOf("bighand").visible);
    tap("dropZone");
    EXPECT_FALSE(lvl().carrying());
    EXPECT_EQ(lvl().gameScore(), 100);
    // The bar starts at frame 1 and hintConstants gives a step of 12, hence 13.
    EXPECT_EQ(lvl().barFrame(), 13);
    EXPECT_FALSE(clipOf("hint").visible) << "the served bubble closes";
    EXPECT_TRUE(clipOf("mhint").visible) << "the brother's bubble opens at once";
    ticks(2);
    ASSERT_EQ(clipOf("mhint").currentLabel(), "end");
    ASSERT_TRUE(lvl().asker("M").called()) << "no earlier bubble of the order stands open";

    tapTarget("rufo");
    EXPECT_EQ(lvl().gameScore(), 200);
    EXPECT_EQ(clipOf("nuvi1").currentLabel(), "happy");
    ticks(19);
    EXPECT_FALSE(statics().levelup);
    EXPECT_TRUE(lvl().isClickable());
    EXPECT_EQ(lvl().barFrame(), 100) << "the win pose fills the bar";
    ticks(1);
    EXPECT_TRUE(statics().levelup) << "the popup opens on the 20th frame of the win pose";
    EXPECT_EQ(statics().star, 1) << "a clock that never counts down always rates best";
    EXPECT_EQ(lvl().tf("levelUp.scoreBox.bonusScore").text, "120") << "180 s x 4, capped to 200 - 80";

    tap("levelUp.scoreBox.btnNext");
    // The press came while the popup was still playing in, so it must do nothing; the same button
    // acts 13 frames later.
    EXPECT_FALSE(doc->youWin);
    ticks(13);
    tapTarget("levelUp.scoreBox.btnNext");
    // 200 points for two wishes plus the capped bonus of 120.
    EXPECT_EQ(statics().totalScore[1], 320);
    EXPECT_TRUE(doc->youWin) << "Next after the last level: the won screen";
}

TEST_F(HintLevel, PickRowsPickTheHintFormsWayAndGoBeforeThePickSwitch) {
    start(hintEpisode());
    // The rows below keep references to these locals, while the level lives on until TearDown, so
    // no press may follow the end of the test body.
    int picked = 0, tapped = 0;
    lvl().addPick({.name = "toy", .picked = [&picked] { ++picked; }});
    lvl().addPick({.name = "rufo", .tap = [&tapped] { ++tapped; }});
    ticks(4);
    tapTarget("toy");
    ASSERT_TRUE(lvl().carries("Dtoy"));
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(clipOf("toy").currentFrame(), 2) << "its home stays in sight, showing the toy taken";
    EXPECT_EQ(clipOf("hand").currentFrame(), 3) << "SetHand follows the pick";
    tap("dropZone");
    ASSERT_FALSE(lvl().carrying());
    // A second tick would bring the brother's bubble to "end", and his tap row would then hold the
    // wish.
    ticks(1); // the hand cursor back; the brother's bubble not yet open
    tapTarget("rufo");
    EXPECT_EQ(tapped, 1) << "the tap row's wish is not held yet: the pick row answers";
}

TEST_F(HintLevel, ALaterBubbleOpeningOverAnOpenOneIsNotCalled) {
    start(hintEpisode());
    ticks(4);
    ASSERT_TRUE(heroine().called());
    // Posting by hand skips the drop that would have served the heroine and closed her bubble
    // first.
    lvl().showHint(lvl().asker("M"), "m_hug");
    ticks(2);
    ASSERT_EQ(clipOf("mhint").currentLabel(), "end");
    EXPECT_FALSE(lvl().asker("M").called()) << "the heroine's open bubble takes the call";
}

TEST_F(HintLevel, ClockEndingDuringTheWinPoseOpensThePopupAtOnce) {
    start(lateHintEpisode());
    // 180 seconds end at tick 4500, which makes 25 frames a second; this leaves 30 frames to serve
    // both wishes.
    ticks(4470);
    tapTarget("toy");
    tap("dropZone");
    ticks(2);
    tapTarget("rufo");
    ASSERT_EQ(clipOf("nuvi1").currentLabel(), "happy");
    // The win pose began at frame 4472 and its winDelay of 40 would end at 4512, so the clock,
    // which runs out at 4500, comes first. This wait stops one frame short, at 4499.
    ticks(4500 - 4472 - 1);
    EXPECT_FALSE(statics().levelup);
    ticks(1);
    EXPECT_TRUE(statics().levelup) << "the clock's last second opens the popup";
    EXPECT_FALSE(doc->youLose);
    EXPECT_EQ(lvl().bonusScore(), 0);
    EXPECT_EQ(statics().star, 3) << "the worst smiley";
}

TEST_F(HintLevel, MissedDropGlidesHomeAndCostsBarForEachCalledAsker) {
    start(hintEpisode());
    ticks(4);
    tapTarget("toy");
    // The clock text lies outside the drop zone, so the press counts as a missed drop.
    tap("txtTime");
    EXPECT_TRUE(lvl().returning());
    EXPECT_EQ(clipOf("nuvi1").currentLabel(), "tense") << "the called heroine jumps";
    ticks(10);
    EXPECT_FALSE(lvl().carrying());
    EXPECT_EQ(clipOf("toy").currentFrame(), 1) << "the home shows the toy again";
}

TEST_F(HintLevel, MissedDropWithoutGlideKeepsTheCopy) {
    start(lateHintEpisode());
    ticks(4);
    tapTarget("toy");
    tap("txtTime");
    EXPECT_TRUE(lvl().carries("Dtoy")) << "no wrong drop in this row: the copy stays on the pointer";
    EXPECT_FALSE(lvl().returning());
    EXPECT_EQ(clipOf("nuvi1").currentLabel(), "normal");
}

TEST_F(HintLevel, CountingClockLosesTheLevelByWaiting) {
    start(lateHintEpisode());
    EXPECT_EQ(lvl().tf("txtTime").text, "03:00");
    ticks(4499);
    EXPECT_FALSE(doc->youLose);
    ticks(1);
    EXPECT_TRUE(doc->youLose);
    EXPECT_TRUE(statics().levelup);
    EXPECT_EQ(statics().totalScore[1], 0);
}

} // namespace
} // namespace kittest
