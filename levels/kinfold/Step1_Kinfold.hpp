#pragma once
// Level 1 of Kinfold: the play room. The heroine, her brother and later their mother
// ask; two branches of wishes ("pump": the balloon, the shoe, the crawl, the burst and the rattle;
// "house": the toy house, the doll and the mother's nappy change) come in an order drawn when the first
// wish is due, and each order ends with its own talk and final laugh.

#include "KinfoldLevel.hpp"

namespace cw::kinfold {

class Step1_Kinfold : public KinfoldLevel {
public:
    Step1_Kinfold();

    int look1 = 0;   // the heroine's looks count their loops in it
    int lookCnt = 0; // how often she has looked up from the balloon
    int lipCnt = 0;
    int dollCnt = 0;
    bool rufoCont = false; // the mother has left the room

    // Clip callbacks.
    void thinkDone();
    void askShoes();
    void lookNuvi();
    void keepShoes();
    void angerShown();
    void keepShoes1();
    void baloonGiven();
    void blastDone();
    void checkGo();
    void askRattle();
    void girrafePlaced();
    void nuviSeeRufo();
    void takeRattle();
    void lollyDone();
    void birdDropDone();
    void dressDone();
    void momCallDone();
    void momCame();
    void askLipstick();
    void lipDone();
    void nappyThrown();
    void cleanDone();
    void tissueThrown();
    void powderDone();
    void momThinkDone();
    void momWent();
    void checkCont();
    void shoesDropDone();
    void makeNuviLaugh();
    void makeNuviLaugh1();
    // The first happy-pause branch: the next branch of wishes, or the second half of the first.
    void checkPath();

    bool winShown() const override; // either final laugh

protected:
    void levelInit() override;
    void decideFirstAction() override;
    void wishOpened(Asker& a) override;
    void actProp() override;
    void returned() override;

private:
    void registerDoors();
    void makeTimers();
    void balloonBlownUp();
    void addDrops(); // the drop rows, by where the drop lands
    void pickRows();
    void placeDrops();
    void setDownDrops();
    void ontoDrops();
    // The rows' reactions, in the order of the rows.
    void servedTakeShoesAside();
    void servedKeepRattleBack();
    void servedWantHouse();
    void servedWantDirty();
    void servedThrowTissue();
    void servedWantTissue();
    void servedWantNappy();
    void servedWantPant();
    void servedPlaceRufo();
    void servedPlaceRufoForMom();
    void servedGiveRufo();
    void servedWantBaloon();
    void servedWantShoe();
    void servedWantDollShoes();
    void servedWantToy1();
    void servedWantRattle();
    void servedWantLolly();
    void servedWantBird2();
    void servedGiveBird();
    void servedWantDoll();
    void servedWantLipStick();
    // The picks' reactions, in the order of the rows.
    void shoeTakenForRufo();
    void shoeTakenFromRufo();
    void drawerTapped();
    void servedWannaGo();
    void powderTaken();
    void rufoLiftedFromCrib();
    void servedClickMe();
    void rufoLiftedForMom();
    void rufoLiftedFromFloor();
    void nuviGivesBalloon();
    void rattleTakenAway();
    void dirtyNappyTaken();
    void addHappyCases();
    // What each happy pause ends with, by the label it ends on.
    void afterRufoLaugh();
    void afterRufoLaugh1();
    void afterNuviDollLaugh();
    void afterNuviFinalDollLaugh();
    void afterMomHappy();
    void finalLaugh(const std::string& label);
    // While the wish is open and its bubble on "canAct", the copy carried for it.
    bool carriedFor(const std::string& copy, const std::string& suffix, const std::string& wish);
};

} // namespace cw::kinfold
