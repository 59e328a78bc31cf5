#pragma once
// Level 4 of Cradlewee1: the visit to the doctor. The heroine, the mother and the
// doctor ask in turn: the puppet, the weighing and the examination in a drawn order, undressing, the
// injection, stroking, bandage, drops and medicines, with the doctor's notepad ticking each check.

#include "Cradlewee1Level.hpp"

#include <string>
#include <vector>

namespace cw::cradlewee1 {

class Step4_Cradlewee1 : public Cradlewee1Level {
public:
    Step4_Cradlewee1();

    std::vector<std::string> arr2{}; // the carry wishes not yet drawn
    bool posFlag = false;
    TimerHold weighingCount;   // the weighing count
    TimerHold notepadZoomHold; // the notepad zoom count
    std::string currentAct{};
    bool isWeight = false, isInject = false, isDrop = false; // ticked on the notepad

    Asker& doctor() { return asker("D"); }

protected:
    void levelSetScreen() override;
    void levelInit() override;
    void decideFirstAction() override;
    void wishOpened(Asker& asker) override;
    void actProp() override;
    void returned() override;
    void levelMove(rt::Event& event) override;

private:
    void drawCarryWish();
    void startZoom(const std::string& act);
    void checkAct(const std::string& notepad);
    void weighing();
    void examination();
    void makeTimers();
    void tickTheAct();
    void rules();
    void pickRows();
    void visitOperations(); // the names the clips call, in the order of the chain
    void medicineOperations();
    // The reactions of the rows, by the step they take or the wish they serve.
    void puppetTakenBack();
    void puppetTakenFromDoctor();
    void rufoTakenFromMom(bool toWeigh);
    void rufoTakenFromMachine();
    void pantTaken();
    void rufoTakenToWeigh();
    void rufoTakenForMom();
    void injectionTaken();
    void dropsTaken();
    void medicinesTaken();
    void wantPuppetServed();
    void removePantServed();
    void dropPantServed();
    void dropRufoServed();
    void wantRufoServed();
    void wantInjectionServed();
    void giveInjectionServed();
    void putBandageServed();
    void giveDropsServed();
    void giveMedicinesServed();
    void openClothServed();
    void closeClothServed();
    void consoleNuviServed();
};

} // namespace cw::cradlewee1
