#pragma once
// Level 3, a meal in the kitchen: after the lunch popup and Nuvi's phone call she puts a bib on Rufo,
// fetches a plate from the fridge, gives him milk, a pudding and, at his own wish, a spoon; she eats her
// fruit, he throws a tantrum, and she blends fruit in the mixer, pours it into a bowl and feeds him three
// spoonfuls. One chain of 24 served steps, asked by Nuvi (Rufo asks once, for the spoon).

#include "OutingLevel.hpp"

namespace cw {
class Clip;
}

namespace cw::kinouting {

class Step3_Kinouting : public OutingLevel {
public:
    Step3_Kinouting();

    int capCnt = 0; // the mixer's lid taken off: 1 before the fruit, 2 after mixing
    int eatCnt = 0; // spoonfuls eaten
    TimerHold textPopupReads, rufoPlaysBallAgain, nuviDropsPhone;
    int loopCntH1 = 0; // passes of the mixing clip

    // Clip callbacks of the first segment.
    void popUpDone();
    void phoneDroped();
    void foodDiagDone();
    void dontDiagDone();
    void milkDone();
    void grapesDone();
    void rufoSaeDone();
    void purryDiagDone();
    void angerShown();
    // And of the mixer and the feeding.
    void setNext();
    void pourDone();
    void yummyDone();
    void purryTaken();
    void purryTaken1();
    void purryTaken2();
    void eatDone();

    // The clips' reactions.
    void grapesEaten();
    void nuviCalls();
    void rufoLooksAtNuvi(Clip& clip);
    void rufoTriesToOpen(Clip& clip);
    void rufoDrinksMilk();
    void milkShows();
    void mixerPass(Clip& clip);

protected:
    void levelInit() override;
    void decideFirstAction() override;
    void wishOpened(Asker& asker) override;
    void makeTimers();
    void actProp() override;
    void returned() override;

private:
    void pickRows();
    void feedingDrops();
    void takeSpoon(const std::string& zoneOn, int hand);
    void loadSpoon(bool lipsOn);
    void servedJuice(int bowlFrame);
    void nuvi(const std::string& label) { send("nuvi", label); }
    void rufo(const std::string& label) { send("rufo", label); }
    // The picks' and feeding drops' reactions.
    void plateTaken();
    void fruitsTaken();
    void capTaken();
    void cupTaken();
    void puddingLifted();
    void doorOpened();
    void plateCleared();
    void capRemoved();
    void mixerOn();
    void mixerOff();
    void mashFed();
    // The drops' reactions.
    void bibOn();
    void platePlaced();
    void milkGiven();
    void puddingPlaced();
    void spoonToRufo();
    void mixerPlaced();
    void fruitsIn();
    void capOn();
    void bowlPlaced();
    void juicePoured();
    void puddingTaken();
    void bowlKept();
    void spoonInJuice();
    // The happy pauses' ends.
    void nuviLaughEnds();
};

} // namespace cw::kinouting
