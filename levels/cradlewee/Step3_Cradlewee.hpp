#pragma once
// Level 3: Nuvi and her mother look after the infant Quillo in the nursery. The rattle, stroking him to
// sleep, carrying Nuvi between her two places and the mother between the sofa and the crib, handing the
// infant to the mother and putting him back, the hanging toy, a lollypop, and a nappy change with the
// bin, a tissue rubbed over him, powder and a new nappy. Between the wishes the level plays its scenes by
// timers, talk loops, happy pauses and clip callbacks.

#include "CradleweeLevel.hpp"

namespace cw::cradlewee {

class Step3_Cradlewee : public CradleweeLevel {
public:
    Step3_Cradlewee();

    void actHint() override;
    void actHintM() override;

    void rattleDone();
    void stopCryingDone();
    void nearSofaDone();
    void momTouchDone();
    void momGone();
    void momEntered();
    void rubHandDone();
    void lookBabyDone();
    void callMom();
    void dirtyNappy();
    void powderDone();
    void milkDone(); // the mother's feeding, which no wish of this level opens

protected:
    void levelSetScreen() override;
    void levelInit() override;
    void decideFirstAction() override;
    void sceneSteps() override;
    bool happyCases() override;
    std::string homeFor(const std::string& name) override;
    std::vector<std::string> homesFor(const std::string& name) const override;
    void actProp() override;
    bool refusesReturn() override;
    void beforeReturn() override;
    void returned() override;
    void levelMove(rt::Event& event) override;

private:
    enum class Gift { Rattle, Powder, Lollypop };
    void dropRows();
    void pickRows();
    // The drops' reactions.
    void zoneDone(const std::string& zone);
    void momToBrother();
    void momHungry();
    void brotherToMom();
    void brotherInCrib();
    void momBackToSofa();
    void nappyInBin();
    void newNappyOn();
    void nuviSetDown(bool toSofa); // carried Nuvi set down on the sofa, or back
    void givenToNuvi(Gift gift);
    void makeTimers();
    void hearsTheCry();
    void cribTurns();
    void momAskedWhatIsWrong();
    void cryOrRubTalkEnds();
    void momBackForTheInfant();
    // A talk loop on a pose's talk clip: counted on its end label, sent back to its start below 2.
    bool talkLoopEnds(const std::string& talk, const std::string& start, const std::string& end);
    void tapHangingToy();
    void momAsks(const std::string& line);
};

} // namespace cw::cradlewee
