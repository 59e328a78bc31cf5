#pragma once
// Level 4 of Kinmuddle: the make-up bag and the mobile phone, the jack-in-the-box and
// the dog balloon, and bedtime with the light and the torch: 45 wishes of Nuvi's, the nanny's and Rufo's.
// Nuvi's look at her bag posts the first wish; the level is won when the nanny, finding Nuvi out of bed,
// puts her hand on her head. The chain's rows live in Step4Chain.cpp, the clips in Level4Clips.cpp.

#include "KinmuddleLevel.hpp"

#include <functional>
#include <string>
#include <vector>

namespace cw::kinmuddle {

class Step4_Kinmuddle : public KinmuddleLevel {
public:
    Step4_Kinmuddle();

    void decideFirstAction() override;
    void actionDoneH() override;
    void actionDoneN();
    // The chain's callbacks, in story order.
    void lipstickDone();
    void mobileThrown();
    void nanny2Shocked();
    void mobileChecked();
    void brushDone();
    void cleanFace();
    void gaveJake();
    void nannyScared();
    void angryNanny1();
    void burstDog();
    void rufoSlept();
    // The clips' longer steps.
    void rufoHoldsMobile();
    void nightdressOn();
    void letsSleep();
    void lookedNanny1();
    void thinkBed();
    void torchDone();
    void pamperDone();
    void rattleGiven() override;
    void iSawU();
    // Bubble callbacks.
    void actHintH() override;
    void actHintN() override;
    void actHintM() override;

protected:
    void levelSetScreen() override;
    void levelInit() override;
    bool happyCases() override;
    void wrongDropSteps() override;
    bool refusesReturn() override;
    MoodLadder nuviLadder(int place) const override;
    MoodLadder nuviJump(int place) const override;
    Pairs nannyPairs(int place) const override;

private:
    void chain(); // the drop, pick and prop rows, by who takes the drop
    void nuviDrops();
    void nannyDrops();
    void rufoDrops();
    void pickRows();
    void propRows();
    // The steps several rows share.
    std::function<void()> handed(const char* bubble, bool calmsNanny, std::function<void()> then);
    void switchLight(bool off);
    // The rows' reactions, in the order of the rows.
    void nuviCarriedTo2();
    void nuviCarriedTo3();
    void nuviCarriedTo1();
    void nuviCarriedTo4();
    void nuviCarriedTo5();
    void nuviGetsBag();
    void nuviGetsDress();
    void nuviGetsTorch();
    void nannyCarriedTo2();
    void nannyCarriedTo3();
    void nannyCarriedTo1();
    void nannyCarriedTo4();
    void nannyCarriedTo5();
    void nannyGetsMobile();
    void nannyGetsBag();
    void nannyGetsMobileBack();
    void nannyGetsNapkin();
    void nannyGetsRattle();
    void rufoCarriedToCrib();
    void rufoGetsMobile();
    void rufoGetsDog();
    void nuviOpensBag();
    void nuviGivesJake();
    void nuviGoesToSleep();
    void nuviShinesTorch();
    void nannyTriesMobile();
    void jakeTaken();
    void jakeScaresNanny();
    void rufoThrowsMobile();
    void rufoPickedFromNanny();
    void rufoPickedFromCrib();
    void rufoLeftForDog();
    void lightSwitchedOff();
    void lightSwitchedOn();
    void nannyTakesRufo();
    void makeTimers();
    // The level timers, by what they wait for.
    TimerHold nuviEyesBag;    // Nuvi looks at the bag, at the start
    TimerHold wishPose;       // the asker's pose for the wish now set
    TimerHold rattleStops;    // Rufo's rattle goes quiet and the nanny asks again
    TimerHold nannyInTheDark; // the nanny gropes in the dark room, Rufo cries
    // The three character moves of the drop tests.
    void nuviTo(int n);
    void nannyTo(int n);
    void rufoToNanny(const char* pose);
    void rufoToCrib();
};

} // namespace cw::kinmuddle
