#pragma once
// The bath in the middle of player level 2: Nuvi undresses Rufo, runs the water and turns it off, puts
// him in the tub, gives him the cap and bubble soap, soaps him with the sponge and soothes him by hand,
// gives him the turtle, showers him, shampoos and rinses his hair, lifts him out, towels him dry, takes
// the cap off and puts his bathrobe on; then the clock, score and bar go back to the bedroom. No popup.

#include "Festoria_Step.hpp"
#include "PartyScene.hpp"

#include "episode/kit/BubbleLevel.hpp"

namespace cw {
class Clip;
}

namespace cw::festoria {

class Festoria_Step2 : public BubbleLevel<Festoria_Step> {
public:
    Festoria_Step2();

    // Shared with the clips.
    int loopCnt = 0;
    bool filling = false; // the tub fills: the water is turned off when Nuvi asks
    int fillingCntr = 0;
    bool _firstTime = true, _secondTime = false, _thirdTime = false, _fourthTime = false;
    rt::MovieClip* currentRufo() { return asker("M").current().get(); }

    // Chain callbacks.
    void nuviAskToRemoveCloth();
    void laughNuvi20();
    void nuviAskForRufo();
    void laughNuviAfterSplash();
    void afterKiss();
    void askForNewAct();
    void nuviAskForLiquidSoap();
    void protectorDroppingDone();
    void bothHappy();
    void rubSponge();
    void rubHand();
    void giveTurtle();
    void rufoClap();
    void bodyWashDone();
    void shampooDroppingDone();
    void shampooRubbingDone();
    void washShampoo();
    void showerDone();
    void towelRubbingDone();
    // The clips' reactions: the cap put on, the icon tray shown and closing, a rinse pass (the head's
    // only while Nuvi washes him).
    void capOnHead();
    void trayShown();
    void closeTray();
    void rinsePass(Clip& clip);
    void headRinsePass(Clip& clip);

    // A clip to a label (dotted path from the scene).
    void goRufo(const std::string& label);

protected:
    void levelSetScreen() override;
    void levelInit() override;
    void decideFirstAction() override;
    void wishOpened(Asker& asker) override;
    void levelTimers() override;
    void levelMove(rt::Event& event) override;
    void actProp() override;
    std::string copyFor(const std::string& name) override;
    std::vector<std::string> copiesFor(const std::string& name) const override;

private:
    void wish(const std::string& wish);
    void setRufo(const std::string& path);
    void addDrops();
    void pickRows();
    void addHappyCases();
    PickRule trayRow(const char* zone, const char* wish, const char* copy, int hand, const char* icon,
                     const char* dropZone);
    void trayPick(const char* zone, const char* copy, int hand, const char* icon, const char* dropZone);
    void handBack();
    void laughWithRufo(const char* rufoLabel);
    void rubMoves();
    bool nuviCalm();

    int rubCntr = 0;
    bool canRub = false;
    bool _splash = false, _bubbleTouching = false, _bodyWash = false, _showerDone = false;
    bool bodyWashed_ = false, showered_ = false; // each wash step ends once
    double shampooZoneX_ = 0;                    // where the shampoo zone comes back to for the rub
    // The drops' reactions.
    void bathrobeOn();
    // The zone and character drops' reactions.
    void clothesOff();
    void rufoInTub();
    void bubbleSoapPoured();
    void turtleInTub();
    void rufoOutOfTub();
    void capPutAway();
    // The picks' reactions.
    void waterTurnedOn();
    void waterTurnedOff();
    void capTakenForNuvi();
    void shampooTaken();
    void clothesTaken();
    void rufoLifted(const char* pose, const char* copy, int hand, const char* place);
    void capTakenOff();
    // The happy pauses' ends.
    void nuviLaughEnds();
    void nuviLaugh20Ends();
    void nuviLaugh21Ends();
    void nuviClap10Ends();
    void rufoClapEnds();
};

} // namespace cw::festoria
