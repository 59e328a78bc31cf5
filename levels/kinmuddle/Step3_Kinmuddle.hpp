#pragma once
// Level 3 of Kinmuddle: the block tower Rufo knocks down, the banana skin, the
// nanny's shower, the biscuit quarrel, the rebuilt tower, the torn book, the toy car and the fish tank:
// 51 wishes of Nuvi's, the nanny's and Rufo's. Nuvi asks first, 5 frames in; the level is won when both
// children ride the toy car. The chain's rows live in Step3Chain.cpp, the clips in Level3Clips.cpp.

#include "KinmuddleLevel.hpp"

#include <functional>
#include <string>
#include <vector>

namespace cw::kinmuddle {

class Step3_Kinmuddle : public KinmuddleLevel {
public:
    Step3_Kinmuddle();

    // Posting.
    void actionDoneH() override;
    void actionDoneN();
    void BtoyDone();
    // The chain's callbacks, in story order.
    void crawl1Done();
    void BtoyBreaked();
    void watUDone();
    void nannyFall();
    void nannyInBath();
    void tryBiscuit();
    void nuviTookBiscuit();
    void nannyOutofBath();
    void nanny3Shock();
    void teaseDone();
    void paperHeapShows(); // the torn magazine's heap, tappable
    void tearPiece();      // Nuvi tears one more piece onto her heap
    void reachedTable();
    void paperDone();
    void paperDropped();
    void reachedSofa();
    void nearTank();
    void carNuvi();
    // Bubble callbacks.
    void actHintH() override;
    void actHintN() override;
    void actHintM() override;

protected:
    void levelSetScreen() override;
    void levelInit() override;
    void decideFirstAction() override;
    bool happyCases() override;
    bool refusesReturn() override;
    void returned() override;
    std::string askerOf(const std::string& wish) const override;
    MoodLadder nuviLadder(int place) const override;
    MoodLadder nuviJump(int place) const override;
    Pairs nannyPairs(int place) const override;

private:
    void chain(); // the drop, pick and prop rows, by who takes the drop
    void nuviDrops();
    void blockDrops();
    void nannyDrops();
    void rufoDrops();
    void pickRows();
    void propRows();
    // The steps several rows share.
    std::function<void()> nuviSet(std::function<void()> then);
    std::function<void()> given(const char* bubble, Asker& (KinmuddleLevel::*who)(),
                                std::function<void()> then);
    std::function<void()> toRufo(std::function<void()> then);
    std::function<void()> rufoSet(std::function<void()> then);
    std::function<void()> toNuvi(const std::string& copy, std::function<void()> then);
    DropRule block(const char* digit, const char* prefix, std::function<void()> then);
    // The rows' reactions, in the order of the rows.
    void nuviCarriedTo2();
    void nuviCarriedTo3();
    void nuviCarriedTo4();
    void nuviIntoCar();
    void towerGetsBlock4();
    void towerGetsBlock5();
    void towerGetsBlock6();
    void towerGetsBlock2();
    void towerGetsBlock3();
    void rebuildGetsBlock4();
    void rebuildGetsBlock1();
    void rebuildGetsBlock2();
    void nannyCarriedTo2();
    void nannyCarriedTo3();
    void nannyCarriedTo1();
    void nannyCarriedTo4();
    void nannyCarriedTo5();
    void nannyGetsPencil();
    void nannyGetsMirror();
    void nannyGetsMobile();
    void nannyGetsBiscuit();
    void nannyGetsPaper();
    void rufoCarriedTo1();
    void rufoCarriedTo4();
    void rufoToNanny();
    void rufoCarriedTo5();
    void rufoCarriedTo3();
    void rufoIntoCar();
    void rufoGetsTele();
    void rufoGetsTele2();
    void rufoGetsToy();
    void rufoGetsBook();
    void teleTapped();
    void toyTapped();
    void paperTapped();
    void dustbinTapped();
    void fishTapped();
    void nuviTakesBiscuit();
    void nuviEatsBiscuit();
    void nannyFallsBack();
    void nannyGoesToBath();
    void rufoPicked();
    void rufoTakenFromFight();
    void bathTapped();
    void biscuitTapped();
    void makeTimers();
    void wishAnswered(); // the pose that answers the wish now set
    // The character moves of the drop tests.
    void nuviTo(int n, double x, double y);
    void nannyTo(int n, double x, double y, double scaleX, double scaleY);
    void rufoTo(int n); // his flag set; picking him up clears none of his flags
    void towerStep();   // the tower hidden and one block higher
};

} // namespace cw::kinmuddle
