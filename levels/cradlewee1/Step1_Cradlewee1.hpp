#pragma once
// Level 1 of Cradlewee1: a morning in the nursery. The sun rises, the heroine
// switches the light on and the lamp off, greets and wakes her sleeping brother and gives him his
// rattle; he cries, the mother comes, and the player strokes him, takes his blanket off, hands him to
// her and takes his clothes off.

#include "Cradlewee1Level.hpp"

namespace cw::cradlewee1 {

class Step1_Cradlewee1 : public Cradlewee1Level {
public:
    Step1_Cradlewee1();

    TimerHold tenseSpell; // a tense spell of 10 frames
    int tenseCnt = 0;     // tense spells ended
    int moveCnt = 0;      // strokes over the baby

    void resetPeraWhileOrder();

protected:
    void levelSetScreen() override;
    void decideFirstAction() override;
    void wishOpened(Asker& asker) override;
    void levelTimers() override;
    void makeTimers();
    bool pickRefused() override;
    void levelMove(rt::Event& event) override;

private:
    void cribShown(bool shown);
    void rules();
    void operations();
    // The reactions of the rows, by the wish they serve.
    void switchOnLightServed();
    void switchOffLampServed();
    void clickMeServed();
    void clickMe1Served();
    void wantRattleServed();
    void removeBlanketServed();
    void wantRufoServed();
    void removeClothServed();
    void rufoTakenForMom();
    void clothTakenOff();
};

} // namespace cw::cradlewee1
