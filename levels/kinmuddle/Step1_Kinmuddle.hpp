#pragma once
// Level 1 of Kinmuddle: painting, nappies, two showers, paper planes, the milk and a
// comic, 52 wishes of Nuvi's and the nanny's while Rufo lies in his crib or in the nanny's arms. The
// nanny asks first, 45 frames in; the level is won when Nuvi laughs after the nanny has gone out.
// The chain's rows live in Step1Chain.cpp, the clips in Level1Clips.cpp.

#include "KinmuddleLevel.hpp"

#include <string>
#include <vector>

namespace cw::kinmuddle {

class Step1_Kinmuddle : public KinmuddleLevel {
public:
    Step1_Kinmuddle();

    bool toShowHand = true;     // no bubble has opened since both stood closed: the hand cursor is parked
    int showerSecondsLeft = 10; // the shower countdown, shown on the bathroom door
    // The level timers, by what they wait for.
    TimerHold nannyDozesOff;       // the nanny nods off while Nuvi paints
    TimerHold wishPose;            // the asker's pose for the wish now set
    TimerHold nuviOutOfShower;     // Nuvi drips, out of the shower
    TimerHold nannyOutOfShower;    // the nanny drips, out of the shower
    TimerHold nuviEyesNanny;       // Nuvi looks at the nanny, the plane back in her hand
    TimerHold nannyBackToMagazine; // the nanny puts the remote down and reads on
    TimerHold rattleStops;         // Rufo's rattle goes quiet and the nanny asks again
    // Frames since the shower countdown last ticked. They count in the fill window's count (the kit
    // names it "timeCounter1"), so a serve that starts a shower counts both.
    int& showerFrames = sharedCount("timeCounter1");

    // The general callbacks of the poses.
    void actionDoneN();
    void actionDoneH2();
    void actionDoneH22();
    // The chain's callbacks, in story order.
    void gaveColor();
    void baby1Ok();
    void colorDip();
    void printOnPaper();
    void shock1();
    void scoldNuvi1();
    void cameOut();
    void drawSmthng();
    void tissueDone();
    void rufoPees();
    void diaperDone();
    void plane2Done();
    void planeStuck();
    void lookNanny6();
    void cheekPulled();
    void placeChanged();
    void remoteDone();
    void milkFilled();
    void milkThrow();
    void milkPoured();
    void hungry();
    void pullDress();
    void cryRufo();
    void myBaby();
    void rattleGiven();
    void stillHungry();
    void baby6OK();
    void nannyGone();
    // The clips' longer steps.
    void paperBallThrown();
    void paperBallLanded();
    void rufoPamperedAsleep();
    void pamperEnds();
    void planeReady();
    void appleEaten();
    // Bubble callbacks.
    void actHintH() override;
    void actHintN() override;

    void countDownS();

protected:
    void levelSetScreen() override;
    void levelInit() override;
    void decideFirstAction() override;
    void attachHand() override;
    bool handAfterRelease() const override { return false; }
    void sceneSteps() override;
    bool happyCases() override;
    void levelMove(rt::Event& event) override;
    void wrongDropSteps() override;
    bool refusesReturn() override;
    void returned() override;
    int nuviPlace() const override;
    MoodLadder nuviLadder(int place) const override;
    MoodLadder nuviJump(int place) const override;
    Pairs nannyPairs(int place) const override;

private:
    void chain(); // the drop, pick and prop rows, by who takes the drop
    void zoneDrops();
    void nuviDrops();
    void nannyDrops();
    void rufoDrops();
    void pickRows();
    void tapRows();
    void propRows();
    // The rows' reactions, in the order of the rows.
    void tableSetDown();
    void nappyBinned();
    void pantPutBack();
    void milkInSteamer();
    void rufoGivenMilk();
    void bolaBinned();
    void nuviCarriedTo2();
    void nuviCarriedTo3();
    void nuviCarriedTo4();
    void nuviCarriedTo5();
    void nuviCarriedTo6();
    void nuviGetsPaper();
    void nannyHandsPaper();
    void nuviGetsPencil();
    void nuviGetsPlane1();
    void nuviGetsPlane2();
    void nuviGetsPlaneBack();
    void nuviGetsApple();
    void nuviGetsComic();
    void nannyCarriedTo2();
    void nannyCarriedTo3();
    void nannyCarriedTo1();
    void nannyCarriedTo4();
    void nannyCarriedTo5();
    void nannyCarriedTo6();
    void nannyGetsColorTray();
    void nannyGetsTissue();
    void nannyGetsPowder();
    void nannyGetsNappy();
    void nannyGetsMagazine();
    void nannyGetsRemote();
    void nannyGetsNapkin();
    void nannyGetsRattle();
    void rufoLaidInCrib();
    void rufoInNannysArms();
    void pantPicked();
    void milkTakenFromSteamer();
    void colorTapped();
    void dressColoured();
    void paperColoured();
    void planeMade();
    void nannyOpensBath();
    void nuviOpensBath();
    void nappyRemoved();
    void rufoPampered();
    void steamerPoured();
    void makeTimers();
    void poseForTheWish(); // what the wish timer shows when it runs out
    void showerEnds();
    void startShower();
    // The moves of a carried character to a place (drop rows), and where the bubble then stands.
    void nuviTo(int n, double x, double y, double scaleX = 1, double scaleY = 1);
    void nannyTo(int n, double x, double y, double scaleX, double scaleY);
};

} // namespace cw::kinmuddle
