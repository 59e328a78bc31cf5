#pragma once
// Level 1 of Kinmuddle: painting, nappies, two showers, paper planes, the milk and a
// comic, 52 wishes of Nuvi's and the nanny's while Rufo lies in his crib or in the nanny's arms. The
// nanny asks first, 45 frames in; the level is won when Nuvi laughs after the nanny has gone out.
// The chain's rows live in Step1Chain.cpp, the clips in Level1Clips.cpp.

#include "KinmuddleLevel.hpp"

#include <string>
#include <vector>

namespace cw {
struct ClipRow;
} // namespace cw

namespace cw::kinmuddle {

class Step1_Kinmuddle : public KinmuddleLevel {
public:
    Step1_Kinmuddle();

    bool toShowHand = true; // no bubble has opened since both stood closed: the hand cursor is parked
    int timeCounter2 = 10;  // the shower countdown
    TimerHold isCan2, isCan3, isCan4, isCan5, isCan6, isCan7,
        isCan8; // the level timers, by their flags' names
    // The shower's frame count is the fill window's own: a serve that starts a shower counts both.
    int& showerCount = sharedCount("timeCounter1");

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
    void chain(); // the drop, pick and prop rows
    void makeTimers();
    void showerEnds();
    void startShower();
    // The moves of a carried character to a place (drop rows), and where the bubble then stands.
    void nuviTo(int n, double x, double y, double scaleX = 1, double scaleY = 1);
    void nannyTo(int n, double x, double y, double scaleX, double scaleY);
};

const std::vector<ClipRow>& level1Clips();

} // namespace cw::kinmuddle
