#pragma once
// Level 2 of Kinmuddle: the television remote, the telephone, Rufo from his crib to
// the nanny and to his high chair, lunch, the lemon prank, the milk and the toys, and the nanny's fall
// from the stool: 35 wishes of Nuvi's, the nanny's and Rufo's. Nuvi's opening poses post the first wish;
// the level is won when Nuvi and Rufo have laughed at the fallen nanny. The chain's rows live in
// Step2Chain.cpp, the clips in Level2Clips.cpp.

#include "KinmuddleLevel.hpp"

#include <functional>
#include <string>
#include <vector>

namespace cw::kinmuddle {

class Step2_Kinmuddle : public KinmuddleLevel {
public:
    Step2_Kinmuddle();

    // The opening's end: Nuvi asks for the remote.
    void decideFirstAction() override;
    // The general callbacks of the poses.
    void actionDoneN();
    void actionDoneH() override;
    // The chain's callbacks, in story order.
    void nanny1Came();
    void soundInc();
    // The television pose, by the open wish: mid-pose, then at its end.
    void tvPoseTurns();
    void tvPoseEnds();
    void gaveRattle();
    void cryStop();
    void baby1Teased();
    void badManner();
    void baby1OK();
    void spoonFood1();
    void feedFood1();
    void willowDone();
    void spoonFood2();
    void feedFood2();
    void reachedCorner();
    void lookNanny6();
    void feedLemon();
    void badManner2();
    void baby2Sorry();
    void milkDone();
    void gaveToy1();
    void toy1Done();
    void nannyFall();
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
    void scoreSteps(const std::string& asker) override;
    std::string askerOf(const std::string& wish) const override;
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
    std::function<bool()> handShows(const char* hand, const char* wish);
    void propRows();
    // The rows' reactions, in the order of the rows.
    void nuviFoodPlaced();
    void glassPlaced();
    void trayPlaced();
    void nuviCarriedTo2();
    void nuviCarriedTo3();
    void nuviCarriedTo4();
    void nuviGetsRemote();
    void nuviGetsGlass();
    void nuviGetsToy();
    void nannyCarriedTo2();
    void nannyCarriedTo3();
    void nannyCarriedTo4();
    void nannyCarriedTo5();
    void nannyCarriedTo7();
    void nannyGetsPhone();
    void nannyGetsPhoneWithRufo();
    void rufoInNannysArms();
    void rufoOnFloor();
    void rufoInHighChair();
    void rufoOnPlayMat();
    void rufoGetsBib();
    void rufoGetsMilk();
    void rufoGetsToy();
    void nannyTapped();
    void rufoLeavesHighChair();
    void trayTapped();
    void food1Spooned();
    void food2Spooned();
    void lemonPicked();
    void toyTapped();
    void nannyTakesRufo();
    void spoon(const char* bowl, int frame, double x, double y);
    void fed(const char* bowl);
    void makeTimers();
    void wishAnswered(); // the pose that answers the wish now set
    void nuviTo(int n, double x, double y, double scaleX, double scaleY);
    void nannyTo(int n, double x, double y, double scaleX, double scaleY, bool children = false);
};

} // namespace cw::kinmuddle
