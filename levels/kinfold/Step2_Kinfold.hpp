#pragma once
// Level 2 of Kinfold: feeding the baby brother. After the bib, two branches come in an
// order drawn at the bib: "green" (green food he dislikes, bread and water for her, the bee toy,
// strawberry mash she makes and five spoonfuls with two wipes) and "milk" (the bell toy, her toy, milk he
// dislikes, a bottle filled and warmed on the heater). When the second branch ends both laugh.

#include "KinfoldLevel.hpp"

namespace cw::kinfold {

class Step2_Kinfold : public KinfoldLevel {
public:
    Step2_Kinfold();

    int lookCnt = 0, thinkCnt = 0; // the heroine's looks and thinks so far, handed to their branch
    int eatCnt = 0;                // spoonfuls of mash eaten
    int cleanCnt = 0;              // wipes done
    int bellCnt = 0;               // bell-toy placements
    bool contFlag = false;         // the brother's milk wish has been posted
    TimerHold bottleWarms;         // the heater warms the bottle
    bool nuviFlag = false;         // the brother's yellow wish is served: the mash loop may end
    int rufoLookCnt = 0, thinkCnt1 = 0, shockCnt = 0, milkCnt = 0; // the clips' pass counters

    // Clip callbacks.
    void breadDone();
    void waterDone();
    void lookDone();
    void thinkDone();
    void nuviGreenDone();
    void mashDone();
    void shockDone();
    void shockDone1();
    void cleanDone();
    void redDone();
    void rufoLiked();
    void yakDone();
    void askMilk();
    void rufoMilkDone();
    void askFMilk();
    void milkDropDone();
    void greenMilkDone();
    void nuviGoodDone();
    void plateGone();
    // The end of the green branch (after the fifth spoonful).
    void checkPath();

protected:
    void levelInit() override;
    void decideFirstAction() override;
    void wishOpened(Asker& a) override;
    void actProp() override;
    void returned() override;
    void levelTimers() override;

private:
    void afterNuviLaugh1(); // what the happy pause ends with
    void registerDoors();
    void addDrops(); // the drop rows, by where the drop lands
    void placeDrops();
    void ontoDrops();
    void spoonfulDrop();
    void pickRows();
    // The rows' reactions, in the order of the rows.
    void servedPlaceGreen();
    void servedWantStrawberries();
    void servedWantSpoon();
    void servedKeepBowl();
    void servedWantBellToy();
    void servedHeatMilk();
    void servedWantBottle();
    void servedWantGreen();
    void servedWantGreenForNuvi();
    void servedWantBib();
    void servedWantWater();
    void servedWantBee();
    void servedWantMash();
    void servedWantTissue();
    void servedWantTissue1();
    void servedWantCaple();
    void servedGiveMilk();
    void spoonfulFed();
    // The picks' reactions, in the order of the rows.
    void greenBowlTaken();
    void greenSpoonTaken(int hand);
    void mashSpoonTaken();
    void mashBowlTaken();
    void servedOpenCap();
    void bottleTakenToHeat();
    void bottleTakenOffHeater();
    void servedOnHeat();
    void servedOffHeat();
    void servedWantYellow();
    // A branch has ended: the other one starts, or both laugh and the level ends.
    void branchEnded(bool fromGreen);
    // The thing the heroine's open wish asks for is carried: its zone and the hint hand.
    bool pointForCarried();
};

} // namespace cw::kinfold
