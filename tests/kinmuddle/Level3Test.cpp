// Level 3: Nuvi's first wish five frames in, a block from the fallen tower's heap and the walking toy
// that stay carried after a miss, and Nuvi calm while she waits for Rufo's biscuit.

#include "KinmuddleFixture.hpp"

#include "levels/kinmuddle/Step3_Kinmuddle.hpp"
#include "sound/catalogues/KinmuddleSounds.hpp"

namespace cwtest {
namespace {

using S = cw::KinmuddleSounds;

class Level3 : public KinmuddleFixture {};

TEST_F(Level3, NuviAsksToGoToThePlayMatOnTheFifthFrame) {
    auto& l = startLevel(3);
    EXPECT_TRUE(playing(S::SOUND_TOYMUSIC)) << "Rufo's musical toy plays from the start";
    ticks(4);
    EXPECT_EQ(l.nextAction(), "");
    ticks(1);
    EXPECT_EQ(l.nextAction(), "h_baby1");
    EXPECT_FALSE(l.nuvi().isWaiting());
    ticks(4); // the bubble counts from the posting frame on
    EXPECT_EQ(frame("hintH"), 2);
    ticks(1);
    EXPECT_EQ(label("hintH"), "canAct");
    EXPECT_EQ(label("hand"), "baby1");
}

TEST_F(Level3, ABlockFromTheHeapStaysCarriedAfterAMissAndTheHeapLosesIt) {
    auto& l = startLevel(3);
    playTo("h1_DBtoy4");
    const int heap = frame("BlockToy1");
    press("BlockToy1");
    ASSERT_TRUE(l.carries("DBtoy4"));
    EXPECT_EQ(frame("BlockToy1"), heap + 1);
    l.setBar(10);
    pressAt(120, 110);
    EXPECT_TRUE(l.carries("DBtoy4"));
    EXPECT_FALSE(l.returning());
    EXPECT_EQ(l.barFrame(), 10);
    press("baby2");
    EXPECT_FALSE(l.carrying());
    EXPECT_EQ(label("baby2"), "DBtoy4");
    EXPECT_EQ(label("BlockToy"), "DBtoy4") << "the rebuild starts the tower again";
}

TEST_F(Level3, TheWalkingToyStaysOnThePointerWhileRufoWantsItBack) {
    auto& l = startLevel(3);
    playTo("m_tele2");
    press("tele1");
    ASSERT_TRUE(l.carries("Dtele"));
    EXPECT_FALSE(playing(S::SOUND_TOYMUSIC));
    pressAt(120, 110);
    EXPECT_TRUE(l.carries("Dtele"));
    EXPECT_FALSE(l.returning());
    press("rufo3");
    EXPECT_FALSE(l.carrying());
    EXPECT_EQ(label("rufo3"), "Dtele");
}

TEST_F(Level3, NuviAsksForTheBiscuitWithoutGrowingImpatient) {
    auto& l = startLevel(3);
    playTo("h_Dbiscuit");
    press("rufo4.biscuit");
    EXPECT_EQ(label("baby3"), "give_biscuit");
    waitOpen("h_baby3");
    EXPECT_EQ(label("baby3"), "angry");
    EXPECT_TRUE(l.nuvi().isWaiting());
    ticks(130);
    EXPECT_EQ(label("baby3"), "angry") << "her mood does not climb";
}

} // namespace
} // namespace cwtest
