#pragma once
// Level 1: Nuvi is absorbed in the game on her phone; Rufo, with the player's help, makes a card on the
// laptop, prints it and gives it to her. Only Rufo asks (five wishes, one of them shown only by the hint
// hand); the Start button of the laptop game serves the sixth step. Most of the story runs in Rufo's
// pose clips, whose last frames call the level back.

#include "OutingLevel.hpp"

namespace cw {
class Clip;
}

namespace cw::kinouting {

class Step1_Kinouting : public OutingLevel {
public:
    // The clips' passes: Rufo calling, Nuvi's play pose.
    void callingLoop(Clip& pose);
    void playPass(Clip& pose);
    Step1_Kinouting();

    // Counters of the clips and the intro's laugh timer.
    int loopCntH1 = 0, loopCntH2 = 0, playCnt = 0;
    TimerHold introLaughStops;

    // Clip callbacks.
    void visibleButton();
    void lapScreenGone();
    void lookDownDone();
    void callDone();
    void ideaCame();
    void lookDownDone1();
    void printCame();
    void pointDone();
    void callDone1();
    void readDone();
    void wishDone();

    void onDown(rt::Event& event) override;

    // The clips' reactions.
    void ignoresRufo();

protected:
    void decideFirstAction() override;
    void wishOpened(Asker& asker) override;
    void onNext() override;
    void onReplay() override;

private:
    void postRufo(const std::string& wish);
    void pickRows();
    // The picks' reactions.
    void gameStarted();
    void laptopPressed();
    void paperTaken();
    void nuviTaken();
    void cardTaken();
    // The drops' reactions.
    void nuviPlaced();
    void cardGiven();
};

} // namespace cw::kinouting
