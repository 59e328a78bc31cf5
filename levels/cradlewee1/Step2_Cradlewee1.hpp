#pragma once
// Level 2 of Cradlewee1: bath time. The mother warms the bathroom, the heroine fills
// the tub and the mother puts the brother in; in a close-up of the tub the player dips the washcloth,
// wipes him, drops shampoo on seven spots and rubs it in and wipes it off; back in the bathroom come the
// mirror, the shower, the towel, the drying, the wrap and a photo.

#include "Cradlewee1Level.hpp"

namespace cw::cradlewee1 {

class Step2_Cradlewee1 : public Cradlewee1Level {
public:
    Step2_Cradlewee1();

    bool isZoom = false;                  // the close-up of the tub is up
    int dipCnt = 0;                       // dips of the napkin in the tub
    bool isMove = false;                  // the drying close-up takes strokes
    TimerHold washSettles, dryingSettles; // the pauses after the washing and the drying
    int waitCnt = 0;                      // the frames of the pause after the washing or the drying

protected:
    void construct() override;
    void levelSetScreen() override;
    void decideFirstAction() override;
    void wishOpened(Asker& asker) override;
    void actProp() override;
    void returned() override;
    void levelMove(rt::Event& event) override;

private:
    // The brother's bubble in the close-up: the heroine's wish, shown by the bubble's picture number.
    bool babyAsks(const std::string& wish);
    void babyBubble(const std::string& wish, int picture = 0);
    void babyServed(const std::string& wish);
    bool foamDone(); // all seven foam clips show "end"
    void spotZones(bool on);
    void makeTimers();
    void washEnds();
    void dryingEnds();
    void rules();
    void pickRows();
    void closeUpDrops();
    void bathOperations(); // the names the clips call, in the order of the chain
    void afterBathOperations();
    // The reactions and tests of the rows, by the wish they serve or the step they take.
    bool heaterZoomedIn() const;
    void heaterSwitchedOn();
    void towelTaken();
    void napkinTaken();
    void shampooTaken();
    void rufoTakenFromTub();
    void rufoTakenWrapped();
    void napkinDipped();
    bool shampooFits(const std::string& zone);
    void shampooDropped(const std::string& zone);
    void wantNapkinServed();
    void clickHeaterServed();
    void openTapServed();
    void wantShowerServed();
    void dropRufoServed();
    void wantNapkinHServed();
    void wantMirrorServed();
    void wantTowelServed();
    void wantRufoServed();
    void wantRufo1Served();
    void wantWrapServed();
    void wantCameraServed();
};

} // namespace cw::cradlewee1
