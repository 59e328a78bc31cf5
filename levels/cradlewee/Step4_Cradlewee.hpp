#pragma once
// Level 4, the last: Nuvi and her mother put the infant to bed. A lollypop for Nuvi (which the mother
// first forbids), the mother moved to her second place and back, the hanging toy, the doll, a story, the
// book, a cloth for the crib, three swaddling taps, the blanket, the lamp and its switch, the pacifier and
// the music toy; then the infant sleeps, Nuvi laughs and the episode is won.

#include "CradleweeLevel.hpp"

namespace cw::cradlewee {

class Step4_Cradlewee : public CradleweeLevel {
public:
    Step4_Cradlewee();

    void actHint() override;
    void actHintM() override;

    void noNuvi();
    void eatLollypop();
    void dollShowed();
    void wantStory();
    void readingDone();
    void motherSaysNo();  // Nuvi offers the lollypop
    void brotherThinks(); // while Nuvi reads
    void blanketDone();
    void pacifierDone();
    void brotherSleeing();
    void lookBabyDone();
    void yesMomDone();

protected:
    void levelSetScreen() override;
    void levelInit() override;
    void decideFirstAction() override;
    void sceneSteps() override;
    bool happyCases() override;
    void actProp() override;
    void beforeReturn() override;
    void returned() override;

private:
    enum class Gift { Lollypop, Doll, Book, Pacifier };
    void dropRows();
    void pickRows();
    // The rows' reactions.
    void momPlaced(bool toPlace2);
    void clothInCrib();
    void givenToNuvi(Gift gift);
    void hangingToyPlayed();
    void swaddled(int n);
    void blanketOn();
    void lampOff();
    void buttonPressed();
    void musicToyPlayed();
    void makeTimers();
    void cribTurns();
    void talkLoops();
    void dollThought();
    bool askedBy(const std::string& bubble, const std::string& label) const; // open, showing the label
};

} // namespace cw::cradlewee
