#pragma once
// Level 4 of Kinfold: bedtime. The room's layout, drawn when the level is built ("floor":
// both children on the floor; "bed": the heroine on the bed, the brother in his crib), decides how the
// first half comes: the robot dog, the glove and the quarrel, the walker, the bone and the ball. Both
// orders meet at the twister toy and end alike: the brother to his crib, his night suit and blanket, a
// story, his rattle, a cuddle, a poem, a prayer, the heroine to bed and the light off.

#include "KinfoldLevel.hpp"

namespace cw::kinfold {

class Step4_Kinfold : public KinfoldLevel {
public:
    Step4_Kinfold();

    int lookCnt = 0, thinkCnt = 0; // the heroine's looks on the floor and her thinks by the crib
    bool prayed = false;           // the brother's prayer is served: his prayer wish does not come back

    bool floor() const { return rAct == "floor"; }

    // Clip callbacks.
    void walkDone();
    void ballThrown();
    void boneThrown();
    void lookDone();
    void pushDone();
    void biteDone();
    void nuviLookDone();
    void thinkDone();
    void goNearCrib();
    void nuviLookDone1();
    void tryDone();
    void thinkSuitDone();
    void storyDone();
    void timeToPamper();
    void pamperDone();
    void poemDone();
    void diagDone();
    void rufoDoPrayer();
    void seeNuvi();
    void wannaSleep();
    void rattleThrown();

protected:
    void levelSetScreen() override;
    void levelInit() override;
    void decideFirstAction() override;
    void wishOpened(Asker& a) override;
    void bubbleOpened(rt::MovieClip& bubble) override;
    void actProp() override;
    void returned() override;
    void levelMove(rt::Event& event) override;

private:
    void registerDoors();
    void makeTimers();
    void childrenAsleep();
    void addDrops(); // the drop rows, by where the drop lands
    void placeDrops();
    void nuviSetDown();
    void rufoSetDown();
    void ontoDrops();
    void pickRows();
    void herFloorBubble();
    // The rows' reactions, in the order of the rows.
    void servedWantDog();
    void servedWantTwister();
    void servedWantRufo();
    void servedWantCow();
    void servedWantDress();
    void servedPickMe();
    void servedPickMe1();
    void servedGoToBed();
    void servedWannaSit();
    void servedWantWalker();
    void servedPickMeForRufo();
    void servedWantGlove();
    void servedWantBendy();
    void servedWantBook();
    void servedWantRattle();
    // The picks' reactions, in the order of the rows.
    void startDogServed();
    void rufoLiftedToFloor();
    void servedWantBlanket();
    void lightSwitchedOff();
    void nuviLiftedFromFloor();
    void rufoTakenToWalker();
    void doPrayerServed();
    void servedGiveLove();
    void servedHerPrayer();
    void nuviLiftedToBed();
    void servedPushRufo();
    void nuviLiftedTo(const std::string& zone, int hand);
    void servedRufoWantsDog();
    void servedBiteNuvi();
    void rufoLiftedToCrib();
    void addHappyCases();
    // What each happy pause ends with, by the label it ends on.
    void afterNuviLaugh();
    void afterNuviLaugh1();
    void afterNuviClap();
    void afterNuvi2Laugh();
    // A child lifted by a tap: its clip blank, its copy on the pointer, its mood clip none.
    void lift(Asker& a, const std::string& clip, const std::string& copy, const std::string& zone, int hand);
    // The heroine at her new place, taking taps as a whole, her mood on it.
    void settle(const std::string& clip, const std::string& label);
    bool carriedFor(const std::string& copy, const std::string& wish);
};

} // namespace cw::kinfold
