#pragma once
// Level 2, the play room: Nuvi builds a paper plane from five sheets and packs it in a gift box, is
// carried to the play area and calls Rufo, who crawls in and asks for seven plays drawn at random (the
// seesaw, soap bubbles, the toy car and, once, the xylophone game on the level's second frame); then the
// gift is put in front of him and he throws the plane.

#include "OutingLevel.hpp"

#include "episode/kit/RandomWishes.hpp"

#include <optional>
#include <vector>

namespace cw::kinouting {

class Step2_Kinouting : public OutingLevel {
public:
    Step2_Kinouting();

    static constexpr int PLAY_WISHES = 7;
    static constexpr int XYLO_BARS = 10;
    static constexpr int XYLO_PLAY_FRAMES = 100;

    int partCnt = 1;         // the sheet and part in hand, 1 to 5; 6 once the plane is complete
    TimerHold nuviCallsRufo; // the wait before Nuvi calls Rufo
    int randCnt = 0;         // play wishes drawn so far
    bool isXylo = false, xyloFlag = false;
    TimerHold xylophonePlays; // the xylophone plays
    int xyloCnt = 0;
    std::string xyloMc1; // the bar clip lit last

    // Clip callbacks.
    void surpriseDiagDone();
    void pressDone();
    void lookSheetDone();
    void boxOpened();
    void giftDroped();
    void rufoDiagDone();
    void crawlDone();
    void surpriseDone();
    void planeDone();
    void seaSawDone();
    void bubbleDone();
    void carDone();
    void decideMcToPlay();
    void decideRandom();
    void openRufoBubble() { queueBubble(asker("M")); } // the "lookBox" pose lets his bubble open

    // The clips' reactions.
    void bubblesBlown();

protected:
    void decideFirstAction() override;
    void wishOpened(Asker& asker) override;
    void actProp() override;
    void returned() override;

private:
    void resetH();
    void resetM();
    void both(const std::string& label);
    void layBar(const std::string& colour);
    void endXylo();
    bool onFrame1() const { return currentFrame() == 1; }

    std::optional<RandomWishes> bag_;
    std::vector<std::string> lights_;
    void pickRows();
    void carriedDrops();
    // The picks' and carried drops' reactions.
    void boxOpening();
    void nuviLifted();
    void giftOpened();
    void seesawPlayed();
    void bubblesPlayed();
    void rufoLifted();
    void xyloOpened();
    void nuviSetDown();
    void rufoInTheCar();
    // The drops' reactions.
    void sheetPressed(int n); // the nth sheet of paper on the press
    void partAdded();
    void boxOnGift();
    void planeInBox();
    void giftGiven();
    void planeToRufo();
    // The happy pauses' ends.
    void nuviClapEnds();
    void nuviLaughEnds();
    void nuviLaugh1Ends();
    void nuviLaugh2Ends();
    void nuvi2ClapEnds();
};

} // namespace cw::kinouting
