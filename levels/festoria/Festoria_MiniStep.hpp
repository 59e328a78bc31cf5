#pragma once
// The card house in the middle of player level 1: Nuvi on the carpet asks for four cards one at a time
// and builds a house of them, claps, asks three times for toys to put into it, cheers, says she built
// it and hands the clock, score and bar back to the living room for its return visit. No popup here.

#include "Festoria_Step.hpp"
#include "PartyScene.hpp"

#include "episode/kit/BubbleLevel.hpp"

namespace cw::festoria {

class Festoria_MiniStep : public BubbleLevel<Festoria_Step> {
public:
    Festoria_MiniStep();

    int toyCnt = 0;  // batches of toys taken
    int loopCnt = 0; // passes of the cheering pose

    // Callbacks of Nuvi's poses.
    void nuviAskForCard11();
    void nuviAskForCard22();
    void nuviAskForCard33();
    void nuviAskForCard44();
    void houseMakingDone();
    void toysPuttingDone();
    void toysPuttingDone1();
    void toysPuttingDone2();
    void hurrayPass(rt::MovieClip& pose); // the cheering pose's 11th frame
    void nuviZoomDone();

protected:
    void levelSetScreen() override { party::showScore(*this, gameScore()); }
    void levelInit() override;
    void decideFirstAction() override;
    void wishOpened(Asker& asker) override;

private:
    void pickRows();
    void cardTaken();        // a card from the pack, for the card Nuvi wants next
    void houseTo(int stage); // the house on a stage, shown
    void houseStep();        // one stage on, shown
    void askAgain(const std::string& wish);
    void afterToys(int stage, const std::string& wish);
    void go(const std::string& label);
    // The happy pauses' ends.
    void nuviClapEnds();
};

} // namespace cw::festoria
