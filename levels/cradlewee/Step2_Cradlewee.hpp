#pragma once
// Level 2: Nuvi prepares the crib for her baby brother. Her mother talks to her and leaves; Nuvi walks to
// the crib and asks for the fitted sheet, the bed sheet (then smooths it), the locker, two long and two
// small bumpers, the blanket, the pillow, the rattle, the doll, the music toy and the hanging toy,
// walking around the crib between wishes. The mother comes back with the sleeping brother, the player lays
// him in the crib, the mother speaks of dinner and leaves, Nuvi touches her brother and laughs.

#include "CradleweeLevel.hpp"

namespace cw::cradlewee {

class Step2_Cradlewee : public CradleweeLevel {
public:
    Step2_Cradlewee();

    int loopCntM = 0; // plays of the mother's talk
    int loopCntH = 0; // plays of Nuvi's "yes_mom" talk

    void actHint() override;

    void talkDone();
    void talkPoseEnded(); // a talk pose at the crib has played
    void yesMomDone();
    void momOutOfTheRoom();
    void nuviNearCrib();
    void lookDownDone();
    void bedSheetDone();
    void longBumperDone();
    void leftBumperDone();
    void rightActionDone();
    void blanketDone();
    void pillowDone();
    void rattleDone();
    void dollDone();
    void musicToyDone();
    void hangingToyDone();
    void allSet1();
    void allSet2();
    void allSet3();
    void momEntered();
    void bedPrepared();
    void momOut();
    void touchDone();
    void brotherPlaced();
    void rubHandDone();

protected:
    void levelSetScreen() override;
    void levelInit() override;
    bool happyCases() override;
    std::string copyFor(const std::string& name) override;
    std::string homeFor(const std::string& name) override;
    std::vector<std::string> copiesFor(const std::string& name) const override;
    std::vector<std::string> homesFor(const std::string& name) const override;
    bool pickRefused() override;
    void actProp() override;
    bool refusesReturn() override;
    void beforeReturn() override;
    void returned() override;
    void levelMove(rt::Event& event) override;
    void timingOut() override;
    void levelEnded() override;

private:
    void makeTimers();
    void turnsToBrother(); // the wait for Nuvi turning to her brother has run out
    void giftRows();       // things given to Nuvi
    void pickRows();
    void giftTaken(const std::string& copy, const char* after);
    void cribServed(const std::string& wish);
    bool doorStep() const;
    void doorStepServed();
    void door(int frame, const std::string& cue); // the cupboard door to its frame, with its sound
    void smooth();
    bool talking() const; // Nuvi at the crib shows a talk pose
    bool bumperWish() const;
};

} // namespace cw::cradlewee
