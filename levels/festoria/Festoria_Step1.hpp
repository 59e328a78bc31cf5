#pragma once
// The living room, played twice in player level 1. First visit: Nuvi rides her toy car, Mother asks
// for the remote and switches the TV on, Nuvi is lifted onto the carpet and gets her playing cards,
// then the scene hands over to the card house. Return visit: the aunt rings, is let in and seated,
// Nuvi fetches juice from the kitchen, the invitation card goes from the aunt to Mother and to Nuvi,
// and everybody laughs before the level-up popup.

#include "Festoria_Step.hpp"
#include "PartyScene.hpp"

#include "episode/kit/BubbleLevel.hpp"

namespace cw {
class Clip;
}

namespace cw::festoria {

class Festoria_Step1 : public BubbleLevel<Festoria_Step> {
public:
    Festoria_Step1();

    // Shared with the clips.
    int loopCnt = 0;
    bool _tvON = false;
    bool inKitchen = false;
    int kitchenCntr = 0;
    bool returnVisit() const { return returnVisit_; }

    // Chain callbacks.
    void momAskForRemote();
    void watchingTV();
    void nuviAskForCarpet();
    void auntyCame();
    void openTheDoor();
    void auntyCameInside();
    void auntyAskForSofa();
    void auntyDone();
    void momDone();
    void wannaGoToKitchen();
    void cameFromKitchen();
    void takeJuiceFromNuvi();
    void nuviLaugh();
    void giveCardToMom();
    void nuviAskForCard();
    void addNextScreen();
    void endTheLevel();

    // A character clip to a label (dotted path from the scene).

    // The clips' reactions: a pass of the car's ride, the TV switched on, the tray a step on, the card
    // zoomed and read, Mother's promise to join, the end of the cheering, and its twin's "I am going".
    void ridePass();
    void reachedKitchen() { inKitchen = true; }
    void televisionOn();
    void trayStepsOn();
    void zoomTheCard();
    void cardRead();
    void momWillJoin();
    void cheeringDone();
    void sayGoing(Clip& pose);

protected:
    void levelSetScreen() override { party::showScore(*this, gameScore()); }
    void levelInit() override;
    void decideFirstAction() override;
    void wishOpened(Asker& asker) override;
    void levelTimers() override;
    bool happyCases() override;

private:
    void setBaby(const std::string& path);
    void setAunty(const std::string& path);
    void parkZone(const std::string& zone);
    void wish(const std::string& suffix, const std::string& wish);
    void stopExpSounds();
    void clockStopped(const std::string& suffix);
    void clockRunning(const std::string& suffix);
    void addDrops();
    void pickRows();
    void lift(Asker& a, const char* copy);

    bool returnVisit_ = false;
    // The drops' reactions.
    void cardsLaid();
    void cardToNuvi();
    void cardToMom();
    void juiceToAunty();
    // The zone and character drops' reactions.
    void nuviInCar();
    void nuviOnCarpet();
    void auntyOnSofa();
    void nuviNearKitchen();
    // The picks' reactions.
    void nuviTakenToCar();
    void nuviTakenFromCar();
    void playingCardsTaken();
    void doorOpened();
    void auntyTakenToSofa();
    void nuviTakenToKitchen();
    void juiceTaken();
    void auntyClickMeServed();
    void cardTakenForMom();
    void cardTakenForNuvi();
};

} // namespace cw::festoria
