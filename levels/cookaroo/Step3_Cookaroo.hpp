#pragma once
// Kitchen level 3, feeding the brother: two askers, the heroine (fourteen wishes) and the brother in the
// high chair (one); props carried to him, his spoon taken back twice, two face wipes by rubbing with the
// tissue, and five spoonfuls, each a dip in the bowl that hands the full spoon to the pointer and a feed.

#include "Step_Cookaroo.hpp"

#include "episode/kit/BubbleLevel.hpp"

namespace cw {
class Clip;
}

namespace cw::cookaroo {

class Step3_Cookaroo : public BubbleLevel<Step_Cookaroo> {
public:
    Step3_Cookaroo();

    // Shared with the clips.
    int loopCntH = 0;
    int cond1 = 0;            // moves over the face since the last smear step
    int cntSpoon = 0;         // spoonfuls dipped so far
    bool isSpoonBowl = false; // after this spoonful the spoon stays in the bowl
    bool spoonLoop = false;   // the spoon-play pose has reported its end once
    TimerHold toyPlayBeforeKiss, sobbingBeforeToyThought;

    // Clip callbacks.
    void lookAtPureeBowlDone();
    void firstlickingAnimDone();
    void dipHandAnimDone();
    void lipLickingAnimDone();
    void waitSayAnimDone();
    void seeBibAnimDone();
    void mamaSayDone();
    void playWithSpoonDone();
    void shockAnimDone();
    void noSayDone();
    void feedSayDone() {}
    void noFeedSayDone();
    void noFeedSay1Done();
    void thinkToyDone();
    void kissAnimDone();
    void spoonAnimDone();
    void eatingAnimDone();
    void waterDrinkDone();
    void yawnAnimDone();
    void gotoBedSayDone();
    // The eating poses hand the empty spoon back to the pointer, from (x, y) when given.
    void spoonBack(bool placed);

    // The clips' reactions: the spoon play's end (reported once), the dip showing the puree left.
    void spoonPlayEnds();
    void spoonDips(Clip& dip);

protected:
    void levelSetScreen() override;
    void decideFirstAction() override;
    void wishOpened(Asker& asker) override;
    void makeTimers();
    bool happyCases() override;
    void levelMove(rt::Event& event) override;
    void actProp() override;
    void returned() override;

private:
    void both(const std::string& nuvi, const std::string& rufo);
    void postH(const std::string& wish);
    void bowl(const std::string& label, int liquid = 0);
    void dip(int spoonful);
    void feed(int spoonful);
    bool wipeWish() const;
    void spoonRows();
    // The rows' reactions.
    void toyGiven();
    void wantBowlRufoServed();
    void tissueTaken(const std::string& hint);
    void spoonTakenBack();
    void dipTapped(int spoonful);
};

} // namespace cw::cookaroo
