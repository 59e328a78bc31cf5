#pragma once
// Level 1: Nuvi waits at home for her mother and the new baby brother. The player carries her between
// the sofa, the crib, the window, the front door and the table, serves her juice, her phone, the remote
// and her lollypop, lets three friends in and seats them at the crib, seats the parents, brings the
// father his phone and lays the brother in his crib. One scripted chain: a serve starts a pose, the pose
// clip calls back, the callback poses the next character or posts the next wish.

#include "CradleweeLevel.hpp"

namespace cw::cradlewee {

class Step1_Cradlewee : public CradleweeLevel {
public:
    Step1_Cradlewee();

    int loopCntH = 0;                               // passes of Nuvi's counted poses
    int loopCntB1 = 0;                              // the first boy's talk
    int loopCntG = 0;                               // the girl's talk
    int loopCntB2 = 0;                              // the second boy's talk
    int loopCntBell = 0;                            // rings of the door bell
    bool catVisible = false, rabbitVisible = false; // Nuvi has taken the toy cat, the toy rabbit

    void actHint() override;
    void actHintB1();

    // Waiting at home.
    void lollipopAte1();
    void callNuviDone();
    void isAngryDone();
    void beatDone();
    void showHintRandom();
    void callCar1();
    void putGlassDown();
    void react();
    void actionDone();
    void lookOutsideDone();
    void sadWindowDone();
    void phoneTalkDone();
    void tvOnDone();
    void switchOffTV();
    void clockDone();
    void lollipopAte2();
    void frndsCame();
    void glassEmptied();
    void myBrotherSaid();          // Nuvi's "my brother" talk: her bubble closes
    void bubbleShowsCrib();        // then it opens again on the crib
    bool toysJump() const;         // the toy cat and rabbit both jump
    bool friendsAtTheDoor() const; // the bell rings while Nuvi eats her lollypop on the sofa

    // Friends, parents and the brother.
    void doorOpened1();
    void doorOpened();
    void frndsSaidHello();
    void babyTalkDone();
    void boy1SaidWow();
    void girlSaidNice();
    void boy2SaidDialog();
    void momReachedHome();
    void momDadCame();
    void sayMomDone();
    void momEntered();
    void placeChanged();
    void lookDone();
    void tryingToLook();
    void tryingToLook1();
    void sadCribDone();

protected:
    void levelSetScreen() override;
    void levelInit() override;
    void sceneTimers() override;
    bool happyCases() override;
    void rungDue(Asker&) override;
    void wrongDropCosts() override;
    void returned() override;
    void sideBubbleOpened(rt::MovieClip& bubble) override;

private:
    // Serves: what each accepted drop or tap does to the story.
    void nuviSetDown(const std::string& wish);
    void friendSeated(int which);
    void momAtCrib();
    void dadOnSofa();
    void dadGetsPhone();
    void nuviAnswersMom();
    void brotherTaken();
    void brotherInCrib();
    void finalCelebration();
    // Carried Nuvi set down, things given to her.
    void nuviPlaced(const std::string& wish); // carried Nuvi set down at the place of the wish
    void givenOnSofa(const std::string& pose, const std::string& next, bool milk);
    void giftRows();
    void pickRows();
    // Picks.
    void pickProp(const std::string& name);
    void carryNuvi(const std::string& from, int frame, const std::string& target);
    void carryVisitor(const std::string& copy, const std::string& tapped, const std::string& target,
                      bool closesBubble);
    // The mother's and the father's open bubbles, which make them tense.
    bool motherAsks() const;
    bool fatherAsks() const;
};

} // namespace cw::cradlewee
