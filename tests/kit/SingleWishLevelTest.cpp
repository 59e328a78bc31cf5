// The synthetic single-wish level played end to end: taps through the stage's pointer input, frames
// through the stage's tick, the real document and container above it.

#include "KitTestEpisode.hpp"

#include "runtime/Stage.hpp"

namespace kittest {
namespace {

class SingleWishLevel : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        start(singleWishEpisode());
    }
    KitSingleWishLevel& lvl() const { return level<KitSingleWishLevel>(); }
    cw::Asker& heroine() const { return lvl().asker("H"); }
    // The first wish is posted on level frame 10, its bubble (delay 5) plays on frame 14 and calls back
    // on frame 15.
    void untilFirstWishOpen() { ticks(15); }
};

TEST_F(SingleWishLevel, TheWishOpensTheBubbleOfTheAskerItsPrefixNames) {
    ticks(10);
    EXPECT_EQ(lvl().nextAction(), "h_milk");
    EXPECT_TRUE(heroine().open()) << "a posted wish makes its asker wait at once";
    ticks(3);
    EXPECT_EQ(clipOf("hintH").currentFrame(), 1);
    ticks(1);
    EXPECT_EQ(clipOf("hintH").currentFrame(), 2) << "five frames of delay, the posting frame the first";
    EXPECT_EQ(clipOf("hintH.hint").currentLabel(), "h_milk");
    EXPECT_EQ(clipOf("hintM").currentFrame(), 1) << "the brother's bubble stays closed";
    ticks(1);
    EXPECT_EQ(lvl().openedH, 1);
    EXPECT_EQ(lvl().openedM, 0);
    EXPECT_TRUE(lvl().wants("h_milk"));
    EXPECT_EQ(clipOf("hand1").currentFrame(), 2);
}

TEST_F(SingleWishLevel, PlayedToTheWonScreenByTaps) {
    untilFirstWishOpen();
    tapTarget("bottle");
    ASSERT_TRUE(lvl().carries("Dbottle")) << "a pick row picks the copy of the tapped name";
    EXPECT_EQ(clipOf("hand1").currentFrame(), 1) << "and its prop row sends the hint hand to nothing";
    tap("hitBaby");
    EXPECT_FALSE(lvl().carrying());
    EXPECT_EQ(lvl().gameScore(), 100);
    EXPECT_TRUE(lvl().spent()) << "the wish is served once";
    EXPECT_FALSE(lvl().wants("h_milk"));
    EXPECT_EQ(clipOf("hintH").currentFrame(), 1) << "its asker's bubble closes";
    EXPECT_EQ(clipOf("nuvi1").currentLabel(), "laugh");
    EXPECT_FALSE(dynamic_cast<rt::InteractiveObject&>(*lvl().find("hitBaby")).mouseEnabled)
        << "the zone takes no more drops";

    ticks(20);
    EXPECT_EQ(lvl().nextAction(), "m_hug") << "the happy pause posts the brother's wish";
    ticks(5);
    EXPECT_EQ(clipOf("hintM.hint").currentLabel(), "m_hug");
    ticks(1);
    ASSERT_EQ(lvl().openedM, 1);

    tapTarget("rufo");
    EXPECT_EQ(lvl().gameScore(), 200) << "a pick row's tap serves the wish at the pick";
    EXPECT_TRUE(lvl().endFlag());
    EXPECT_EQ(clipOf("hintM").currentFrame(), 1);
    ticks(20);
    ASSERT_TRUE(lvl().levelPop());
    EXPECT_EQ(lvl().barFrame(), 100) << "the winning case fills the bar";
    ticks(13);
    EXPECT_EQ(lvl().ends, 1) << "the level-end hook runs once";
    ASSERT_TRUE(lvl().popupAtRest());
    tapTarget("levelUp.scoreBox.btnNext");
    EXPECT_TRUE(doc->youWin);
}

// A wrong drop while the heroine waits: she jumps a rung and the bar pays, unless her hold flag is set.
TEST_F(SingleWishLevel, AWrongDropCostsOnlyWhileTheHoldFlagIsClear) {
    struct Case {
        bool held;
        int bar;
        const char* label;
    };
    for (const Case c : {Case{false, 48, "watch"}, Case{true, 50, "normal"}}) {
        SCOPED_TRACE(c.held ? "held" : "not held");
        doc->clearGraphics();
        rt::Stage::current().removeChild(doc.get());
        start(singleWishEpisode());
        untilFirstWishOpen();
        lvl().setBar(50);
        lvl().holdBack(heroine(), c.held);
        tapTarget("bottle");
        tap("txtTime");
        EXPECT_TRUE(lvl().returning()) << "the copy glides home";
        EXPECT_EQ(lvl().barFrame(), c.bar);
        EXPECT_EQ(clipOf("nuvi1").currentLabel(), c.label);
    }
}

// A drop row that names no wish (one of several drops that make a wish, a thing given by the level's
// own steps): on a character the target goes on taking taps for the wishes that follow, on a drop zone
// it takes no more drops.
TEST_F(SingleWishLevel, ADropNamingNoWishSwitchesOffAZoneButNotACharacter) {
    struct Case {
        const char* target;
        bool keepsInput;
    };
    for (const Case c : {Case{"rufo", true}, Case{"hitBaby", false}}) {
        SCOPED_TRACE(c.target);
        doc->clearGraphics();
        rt::Stage::current().removeChild(doc.get());
        start(singleWishEpisode());
        int reactions = 0;
        lvl().addDrop({.copy = "Dbottle", .target = c.target, .then = [&reactions] { ++reactions; }});
        lvl().input(c.target, true);
        tapTarget("bottle");
        ASSERT_TRUE(lvl().carries("Dbottle"));
        tap(c.target);
        EXPECT_EQ(reactions, 1) << "the row lands with no wish set";
        EXPECT_EQ(lvl().gameScore(), 0) << "and serves none";
        EXPECT_EQ(dynamic_cast<rt::InteractiveObject&>(*lvl().find(c.target)).mouseEnabled, c.keepsInput);
    }
}

// The heroine's ladder steps the clip of her place, and falls back from watching while she is held.
TEST_F(SingleWishLevel, TheLadderStepsThePlaceClipAndFallsBackWhileHeld) {
    ticks(10);
    lvl().place("H", 2);
    EXPECT_TRUE(lvl().standsAt("H", 2));
    EXPECT_FALSE(lvl().standsAt("H", 1));
    EXPECT_EQ(heroine().current().get(), &clipOf("nuvi2"));
    ticks(50);
    EXPECT_EQ(clipOf("nuvi2").currentLabel(), "watch") << "one rung after a period of 50 frames";
    EXPECT_EQ(clipOf("nuvi1").currentLabel(), "normal");
    lvl().holdBack(heroine(), true);
    ticks(50);
    EXPECT_EQ(clipOf("nuvi2").currentLabel(), "normal");
    ticks(50);
    EXPECT_EQ(clipOf("nuvi2").currentLabel(), "watch");
    lvl().holdBack(heroine(), false);
    ticks(50);
    EXPECT_EQ(clipOf("nuvi2").currentLabel(), "tense");
}

TEST_F(SingleWishLevel, LostToTheClockWithTheTimeOutHookInItsLastFrame) {
    ticks(4499);
    EXPECT_EQ(lvl().timingOuts, 0);
    const auto played = std::dynamic_pointer_cast<KitSingleWishLevel>(lvl().shared()); // the loss lets it go
    ticks(1);
    EXPECT_EQ(played->timingOuts, 1) << "the hook runs in the frame the clock runs out, before its tick";
    EXPECT_TRUE(doc->youLose) << "frame 4,500 of a 180 s clock loses the level";
}

} // namespace
} // namespace kittest
