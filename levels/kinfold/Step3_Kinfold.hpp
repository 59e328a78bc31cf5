#pragma once
// Level 3 of Kinfold: toys, the baby walker and the sick brother. One fixed chain of 25
// wishes of the heroine, her brother and their mother: the heroine is carried from place to place, the
// brother from his sleep to her toys, into the walker, onto the table and into the mother's arms, and the
// mother, with the heroine's help, gets him to take his cough syrup.

#include "KinfoldLevel.hpp"

namespace cw::kinfold {

class Step3_Kinfold : public KinfoldLevel {
public:
    Step3_Kinfold();

    int shockCnt = 0;      // the heroine's shock counts its passes in it
    int thinkCnt = 0;      // her think animations ended so far
    bool inJumper = false; // the brother sits in the walker
    bool isJump = false;   // his second bounce ends with him trying to climb out
    bool isTry = false;    // he has tried to climb out
    bool isBusy = false;   // he plays with the walker's toy

    // Clip callbacks.
    void thinkDone();
    void ring1Droped();
    void ring2Droped();
    void lookDone();
    void shockDone();
    void jumperSeen();
    void sidiSeen();
    void checkRufo();
    void noDone();
    void shockDone1();
    void vomitDiagDone();
    void askDosageToy();
    void yummyDone();
    void cleanDone();
    void rufoRingDropDone();
    void rufoLookDone();
    void stopJumping();
    void comeOut();
    void sayNuvi();
    void momShockDone();
    void trySyrupDone();
    void rufoSyrupDone();
    void thumbShown();
    void warmCleanDone();
    void towelCleanDone();
    void momCame();

    void onEnter(rt::Event& event) override;
    void onDown(rt::Event& event) override;

protected:
    void levelSetScreen() override;
    void decideFirstAction() override;
    void wishOpened(Asker& a) override;
    void actProp() override;
    // Nuvi and Rufo are lifted by their picks' reactions (nuviLifted, rufoLifted).
    std::vector<std::string> liftedByReactions() const override { return {"nuvi", "rufo"}; }
    void returned() override;

private:
    void registerDoors();
    void makeTimers();
    void addDrops(); // the drop rows, by where the drop lands
    void placeDrops();
    void setDownDrops();
    void ontoDrops();
    void pickRows();
    // The rows' reactions, in the order of the rows.
    void servedWantDuckToy();
    void servedCleanRufo();
    void servedWarmWater();
    void servedWantTowel();
    void servedPlaceRufo();
    void servedDropRufo();
    void servedWantSidi();
    void servedPickMe();
    void servedPickMe1();
    void servedPickMe2();
    void servedPickMeForRufo();
    void servedWantDosageToy();
    void servedWantPhoneToy();
    // The picks' reactions, in the order of the rows.
    void nuviLifted();
    void rufoLifted();
    void servedPlayMusic();
    void rufoTakenToWalker();
    void nuviLiftedFromToys();
    void servedWannaJump();
    void servedPlayWalker();
    void rufoTakenFromWalker();
    void servedStartAgain();
    void nuviLiftedFromWalker();
    void rufoTakenForMom();
    void servedTryAgain();
    void addHappyCases();
    // What each happy pause ends with, by the label it ends on.
    void afterNuviLaugh();
    void afterNuviRingClap();
    void afterNuviLaugh2();
    void afterNuviDuckClap();
    void afterNuviClap1();
    void afterNuvi3Laugh();
    // The clip the brother's mood acts on: his place in use, else the brother in the walker while he sits
    // in it and the walker rests on "normal".
    void setRufo(const std::string& path);
    void followRufo();
    rt::MovieClip& inner() { return clip("walker.innerMc.rufo"); }
    bool carriedFor(const std::string& copy, const std::string& suffix, const std::string& wish);
    bool ringCarried() const { return carries("Dring"); }

    std::string rufoAt_ = "rufo";
};

} // namespace cw::kinfold
