#pragma once
// The hair styling, the second and last scene of player level 3. At the dressing table the mother takes
// the bow out of Nuvi's hair, combs it, puts a curler in, sprays, takes the curler out, sets the hair by
// hand and adds a brooch; from the jewel display of the jewellery box Nuvi puts on two ear rings and the
// mother a necklace. Then the cupboard is opened, mother and daughter are carried together to the second
// spot, Nuvi puts on gloves, socks, shoes and takes her umbrella, and everybody laughs before the
// level-up popup, whose Home and Replay wait for the stars.

#include "Festoria_Step.hpp"
#include "PartyScene.hpp"

#include "episode/kit/BubbleLevel.hpp"

namespace cw {
class Clip;
}

namespace cw::festoria {

class Festoria_Step5 : public BubbleLevel<Festoria_Step> {
public:
    Festoria_Step5();

    // Shared with the clips.
    int loopCnt = 0;

    // Chain callbacks.
    void momAskForHairBow();
    void nuviAskForBrooch();
    void momAskForHairCurler();
    void momAskToRemoveCurler();
    void handMovingDone();
    void laughNuvi();
    void nuviAskForEarRing2();
    void clapNuvi();
    void momAskForNecklace();
    void forOpenCupboardDone();
    void nuviAskForSocks();
    void nuviAskForUmbrella();
    void endTheLevel();
    // The jewel display stands open: Nuvi's first ear-ring wish shows.
    void jewelsShown();

    // The brooch shows on the table, taking no taps.
    void broochShows();

protected:
    void levelSetScreen() override { party::showScore(*this, gameScore()); }
    void levelInit() override;
    void decideFirstAction() override { momAskForHairBow(); }
    void wishOpened(Asker& asker) override;
    void actProp() override;
    void returned() override;

private:
    void addDrops();
    void tapRows();
    void pickRows();
    bool jewelsOpen() const; // the jewel display stands open, its jewels taking taps
    void addHappyRows();
    void wish(const std::string& suffix, const std::string& wish, bool bubble = true);
    void waiting(const std::string& suffix);
    void placeBubble(Asker& asker, bool nuvi, bool table);
    void hairTo(bool PartyFlags::*flag, int frame);
    void part(const std::string& part, int frame);
    bool atTable() const;
    // The taps' and picks' reactions.
    void cupboardOpened();
    void jewelBoxOpened();
    void hairBowTaken();
    void curlerTaken();
    void momSetsHair();
    void bothTaken();
    // The zone and character drops' reactions.
    void hairBowRemoved();
    void curlerRemoved();
    void broochPlaced();
    void bothAtSecondSpot();
    void socksOn();
    void shoesOn();
    void curlerIn();
    void firstEarRingOn();
    void secondEarRingOn();
    void necklaceOn();
    void glovesOn();
    void umbrellaGiven();
    void combGiven();
    void sprayGiven();
    // The happy pauses' ends.
    void momLaughLookNuviEnds();
    void nuviLaughEnds();
    void nuviClapEnds();
};

} // namespace cw::festoria
