// The levels' gestures, by pointer events at their instances: the rub of level 1, the stirs of level 2,
// the wipes and the five spoonfuls of level 3.

#include "KitchenRun.hpp"

namespace cwtest {
namespace {

class Gestures : public KitchenRun {};

// Level 1, "wantMoveHand": thirty mouse-moves whose target is the brother's face serve it.
TEST_F(Gestures, TheRubTakesThirtyMovesOverTheBrothersFace) {
    ASSERT_TRUE(enterLevel(1, 5, [this] { return open("H", "wantMoveHand"); }));
    const int score = kit().gameScore();
    for (int i = 0; i < 10; ++i) // moves elsewhere count nothing
        moveOver("ball", i % 2, 2);
    for (int i = 0; i < 29; ++i)
        moveOver("hitRufoFace", i % 2, 2);
    EXPECT_EQ(kit().gameScore(), score);
    EXPECT_TRUE(open("H", "wantMoveHand"));
    moveOver("hitRufoFace", 1, 2);
    EXPECT_EQ(kit().gameScore(), score + 100);
    EXPECT_EQ(label("rufo"), "tense");
    EXPECT_FALSE(level().find("hitRufoFace")->visible);
    EXPECT_TRUE(tickUntil([this] { return open("H", "wantEmptyBottl"); }));
}

// Level 2: a stir is served by a move with the button held once all three marks of the shown arrow have
// been touched, in any order and over several drags, and not by the move over the third mark itself.
TEST_F(Gestures, AStirNeedsTheThreeMarksWithTheButtonHeld) {
    ASSERT_TRUE(enterLevel(2, 16, [this] { return open("H", "wantSpoonSpa"); }));
    tap("spoon");
    tap("hitDropArea");
    ASSERT_TRUE(level().find("arrowShow1")->visible);
    const int score = kit().gameScore();
    for (const char* mark : {"arrowShow1.hitA1", "arrowShow1.hitA2", "arrowShow1.hitA3", "arrowShow1"})
        moveOver(mark); // no button: nothing
    press("arrowShow1");
    moveOver("arrowShow1.hitA2");
    moveOver("arrowShow1.hitA1");
    moveOver("arrowShow1");
    release("arrowShow1");
    EXPECT_EQ(kit().gameScore(), score) << "two marks";
    press("arrowShow1");
    moveOver("arrowShow1.hitA3");
    EXPECT_EQ(kit().gameScore(), score) << "the move over the third mark ends the test there";
    moveOver("arrowShow1");
    EXPECT_EQ(kit().gameScore(), score + 100);
    release("arrowShow1");
    EXPECT_EQ(label("stoveBowl"), "spatulaMixAnim1");
    EXPECT_FALSE(level().find("arrowShow1")->visible);
    // The stirring animation hands over to the second arrow; its marks start again from none.
    ASSERT_TRUE(tickUntil([this] { return level().find("arrowShow2")->visible; }));
    press("arrowShow2");
    for (const char* mark : {"arrowShow2.hitA3", "arrowShow2.hitA1", "arrowShow2.hitA2", "arrowShow2"})
        moveOver(mark);
    release("arrowShow2");
    EXPECT_EQ(kit().gameScore(), score + 200);
    EXPECT_EQ(label("stoveBowl"), "spatulaMixAnim");
}

// Level 3, the first wipe: every tenth move over the face moves the smear 2 frames on; moves elsewhere
// neither count nor reset the count; its "end" serves the wish.
TEST_F(Gestures, AWipeStepsTheSmearEveryTenthMoveOverTheFace) {
    ASSERT_TRUE(enterLevel(3, 2, [this] { return open("H", "wantTissue"); }));
    tap("hitTissuePlace");
    ASSERT_TRUE(kit().carries("Dtissue"));
    EXPECT_EQ(label("bubbleH.hint"), "wantTissueMove1");
    const int score = kit().gameScore();
    for (int i = 0; i < 9; ++i)
        moveOver("hitRufoFace", i % 2, 2);
    EXPECT_EQ(frame("rufo.rufoIn.pureeMc"), 1);
    for (int i = 0; i < 5; ++i)
        moveOver("baby", i % 2, 2);
    moveOver("hitRufoFace");
    EXPECT_EQ(frame("rufo.rufoIn.pureeMc"), 3);
    EXPECT_EQ(label("baby"), "lookAtRufo");
    for (int i = 0; i < 19; ++i)
        moveOver("hitRufoFace", i % 2, 2);
    EXPECT_EQ(kit().gameScore(), score);
    moveOver("hitRufoFace", 1, 2); // the 30th: the smear stands on "end"
    EXPECT_EQ(kit().gameScore(), score + 100);
    EXPECT_FALSE(kit().carrying());
    EXPECT_TRUE(level().find("tissueMc")->visible);
    EXPECT_EQ(wish(), "wantBib");
}

// Level 3's five spoonfuls: a dip (a tap on the bowl's zone, or the empty spoon dropped on it) makes the
// bowl's dip clip hand the full spoon to the pointer; a feed at the mouth; the empty spoon comes back to
// the pointer, or stays in the bowl after the third and the fifth.
struct SpoonfulStep {
    const char* wish;
    bool byTap; // the dip by a tap with nothing carried (else the returned spoon is dropped)
    int liquid; // the puree left in the bowl once the dip clip has struck
    const char* eating;
    bool spoonBack; // the empty spoon comes back to the pointer
};
constexpr SpoonfulStep SPOONFULS[] = {
    {"wantPureeSpoon", true, 2, "eatingAnim", true},     {"wantPureeSpoon1", false, 3, "eatingAnim1", true},
    {"wantPureeSpoon2", false, 4, "eatingAnim2", false}, {"wantPureeSpoon3", true, 5, "eatingAnim3", true},
    {"wantPureeSpoon4", false, 6, "eatingAnim4", false},
};

TEST_F(Gestures, FiveSpoonfulsDipFeedAndHandTheSpoonBack) {
    ASSERT_TRUE(enterLevel(3, 8, [this] { return open("H", "wantPureeSpoon"); }));
    int cnt = 0;
    for (const SpoonfulStep& s : SPOONFULS) {
        SCOPED_TRACE(s.wish);
        if (std::string(s.wish) == "wantPureeSpoon3") { // the second wipe comes between
            ASSERT_TRUE(tickUntil([this] { return open("H", "wantTissue1"); }));
            tap("hitTissuePlace");
            for (int i = 0; i < 20; ++i)
                moveOver("hitRufoFace", i % 2, 2);
        }
        if (!s.byTap && !open("H", s.wish)) {
            // The returned spoon cannot be dipped before the next spoonful's bubble is open.
            ASSERT_TRUE(kit().carries("DnewSpoon"));
            tap("hitRufoSpoon");
            EXPECT_TRUE(kit().carries("DnewSpoon"));
            EXPECT_EQ(kit().dragObject()->currentFrame(), 1);
        }
        ASSERT_TRUE(tickUntil([&] { return open("H", s.wish); }));
        const int score = kit().gameScore();
        tap("hitRufoSpoon");
        EXPECT_FALSE(kit().carrying()) << "the dip takes the spoon";
        ++cnt;
        ASSERT_TRUE(tickUntil(
            [this] { return kit().carries("DnewSpoon") && kit().dragObject()->currentFrame() == 2; }));
        EXPECT_EQ(frame("rufo.bowlPureeMc.mcLiq"), s.liquid);
        EXPECT_EQ(kit().gameScore(), score) << "a dip serves nothing yet";
        tap("hitEatFace");
        EXPECT_EQ(kit().gameScore(), score + 100);
        EXPECT_EQ(label("rufo"), s.eating);
        const bool back = tickUntil([this] { return kit().carries("DnewSpoon"); }, 40);
        EXPECT_EQ(back, s.spoonBack);
    }
    EXPECT_EQ(cnt, 5);
    EXPECT_TRUE(tickUntil([this] { return open("H", "wantWater"); }));
    EXPECT_EQ(frame("rufo.bowlPureeMc.mcLiq"), 6);
}

} // namespace
} // namespace cwtest
