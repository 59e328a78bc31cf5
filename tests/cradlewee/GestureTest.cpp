// The gestures of the nursery levels, counted in pointer moves, and the copies that a tap does not send
// home: smoothing the bed sheet, stroking the infant to sleep, rubbing him with the tissue, the bin's lid,
// the bumpers during their wishes.

#include "CradleweeFixture.hpp"

#include "levels/cradlewee/Step2_Cradlewee.hpp"
#include "levels/cradlewee/Step3_Cradlewee.hpp"

namespace cwtest {
namespace {

class CradleweeGestures : public CradleweeFixture {
protected:
    // Waits for the heroine's bubble to rest open on `wish`.
    void awaitWish(const std::string& wish, int max = 1200) {
        ASSERT_TRUE(tickUntil([&] { return label("hint.hint") == wish && label("hint") == "canAct"; }, max))
            << "no wish \"" << wish << "\"; the bubble shows " << label("hint.hint");
    }
    // Moves back and forth over the middle of the instance, `n` times.
    void rub(const std::string& path, int n) {
        for (int i = 0; i < n; ++i)
            moveOver(path, i % 2 ? 10 : -10);
    }
};

TEST_F(CradleweeGestures, EverySecondMoveOverTheCribSmoothsTheSheetThreeFrames) {
    auto& l = startLevel(2);
    awaitWish("fitted_sheet");
    press("fitted_sheet");
    press("hitCrib");
    awaitWish("bed_sheet");
    press("bed_sheet");
    press("baby");
    awaitWish("bed_sheet1");
    const int score = l.gameScore();
    moveTo(40, 400); // away from the crib: not counted
    const int sheetFrames[] = {1, 4, 4, 7, 7};
    for (int expected : sheetFrames) {
        rub("hitCrib", 1);
        EXPECT_EQ(frame("crib.bed_sheet"), expected);
        moveTo(40, 400);
    }
    EXPECT_EQ(l.nextAction(), "bed_sheet1");
    rub("hitCrib", 1);
    EXPECT_EQ(label("crib"), "clean_bed_sheet");
    EXPECT_EQ(l.nextAction(), "locker");
    EXPECT_EQ(l.gameScore(), score + 100);
}

TEST_F(CradleweeGestures, ABumperCarriedDuringABumperWishStaysOnThePointer) {
    auto& l = startLevel(2);
    awaitWish("fitted_sheet");
    l.openWish(l.nuvi());
    l.setWish("long_bumper");
    clip("hitDoor").gotoAndStop(2); // the cupboard open
    openOn("hint", "long_bumper");
    press("table.bumper");
    ASSERT_TRUE(l.carries("Dlong_bumper"));
    EXPECT_EQ(frame("table.bumper"), 2);
    press("fitted_sheet");
    EXPECT_FALSE(l.returning());
    EXPECT_TRUE(l.carries("Dlong_bumper"));
}

TEST_F(CradleweeGestures, TheInfantSleepsAfterTenStrokes) {
    auto& l = startLevel(3);
    awaitWish("rattle");
    press("crib.rattle");
    press("baby1");
    awaitWish("move_hand");
    rub("hitBrother1", 9);
    moveTo(700, 440); // off the infant: no stroke
    EXPECT_EQ(label("crib"), "normal");
    rub("hitBrother1", 1);
    EXPECT_EQ(label("crib"), "sleep");
    EXPECT_EQ(l.nextAction(), "stop_crying");
}

// The nappy change, from the moment the dirty nappy is off.
class CradleweeNappyChange : public CradleweeGestures {
protected:
    cw::cradlewee::CradleweeLevel& nappyOff() {
        auto& l = startLevel(3);
        awaitWish("rattle"); // the level's opening is over
        l.setWish("dirty_nappy");
        l.carry("Ddirty_nappy");
        l.pointHand(std::string("dust_bin"));
        return l;
    }
};

TEST_F(CradleweeNappyChange, TheBinTakesTheNappyOnlyWithItsLidOpen) {
    auto& l = nappyOff();
    const int score = l.gameScore();
    moveOver("hitDustBin");
    EXPECT_EQ(frame("dust_bin"), 2);
    moveTo(40, 400);
    EXPECT_EQ(frame("dust_bin"), 1);
    press("hitDustBin"); // the lid is shut: the nappy, which has no home, stays carried
    EXPECT_TRUE(l.carries("Ddirty_nappy"));
    EXPECT_FALSE(l.returning());
    moveOver("hitDustBin");
    press("hitDustBin");
    EXPECT_FALSE(l.carrying());
    EXPECT_EQ(frame("dust_bin"), 1);
    EXPECT_EQ(l.gameScore(), score + 100);
}

TEST_F(CradleweeNappyChange, TheTissueStaysCarriedUntilThreeRubsFromTheTalkLoopsCount) {
    auto& l = nappyOff();
    l.removeDragObject();
    l.setWish("tissue");
    clip("crib").gotoAndStop("without_nappy_cry");
    openOn("hintM", "tissue");
    press("tissue");
    ASSERT_TRUE(l.carries("Dtissue"));
    EXPECT_EQ(label("hintM.hint"), "move_tissue");
    press("lamp"); // anywhere else: the tissue is not sent home
    EXPECT_FALSE(l.returning());
    EXPECT_TRUE(l.carries("Dtissue"));
    l.loopCnt = 2; // where the mother's talk loop leaves the shared count
    rub("hitNappy", 2);
    EXPECT_EQ(label("crib"), "without_nappy_cry");
    rub("hitNappy", 1);
    EXPECT_EQ(label("crib"), "without_nappy_normal");
    EXPECT_EQ(l.nextAction(), "powder");
    EXPECT_FALSE(l.carrying());
    EXPECT_EQ(frame("tissue"), 2); // used
}

} // namespace
} // namespace cwtest
