#pragma once
// Level 3, playtime: Nuvi paints and shoots a basket in a drawn order, plays a ball-catch game of three
// drawn throws, greets Granny and opens her gift, and builds a baby gym for Rufo part by part; Granny
// comes back and Nuvi laughs. The pose clips carry the talks between the taps.

#include "CradleweeBaby2Level.hpp"

#include <vector>

namespace cw::cradleweebaby2 {

class Step3_CradleweeBaby2 : public CradleweeBaby2Level {
public:
    Step3_CradleweeBaby2();

    int loopCount = 0; // turns of the crib toy; never set back
    int totalToyCount = 0, hitAttempt = 0, totalActCount = 0, dropCount = 0;

    // Called by the clips.
    void checkComplete();    // a play corner done: the other, or the middle of the room after both
    void checkActComplete(); // a throw's reaction done: fetch the ball, or Granny after the third
    void afterBallCatch1() { missed("wball12", true); }
    void afterBallCatch2() { missed("wball2", false); }
    void positiveExpression();
    void negativeExpression();
    void afterDrop();       // Nuvi's answer to a gym part put in place
    void mark(bool caught); // the marker of this throw filled, caught or missed
    // What its clips call as a scene ends.
    void caughtTheBall();
    void wantsTheGift(); // the bubble mirrored for the rest of the level
    void grannyWaits();  // her bubble open on her wish
    void grannyGone();
    void wantsTheSmallPillows();
    void wantsThePillow();
    void wantsTheCandy();
    void wantsThePipe();

protected:
    void levelSetInitState() override;
    void SetHand() override;
    void clickActivity(const std::string& name) override;

private:
    // The reactions of its rows.
    void ballAtTheThrowSpot();
    void throwsBegin();
    void paintingBegins();
    void backForTheBall();
    void grannyComes();
    void seatedByTheBed();
    void pillowLaid();
    void rufoInTheGym();
    void cribToyPlays();
    void gymToyPlays();
    void smallPillowLaid(const std::string& slot);
    void ballThrown(const std::string& catchPose);
    // The ball lifted from where it lies, and the zone it goes to switched on where one is named.
    void ballTaken(const std::string& where, const std::string& dropZone);
    void ballTakenFromNuvi();
    void smallPillowTaken(const std::string& pillow);
    void pillowTaken();
    void candyTaken();
    void toyTaken();
    void rufoLifted();
    void drops();
    void taps();
    void picks();
    Gate lying(const std::string& prop, const std::string& wish); // the wish open and the prop in its place
    void getOrder();
    void getActOrder();
    void missed(const std::string& ball, bool reactionFirst);
    bool open(const std::string& wish) const;
    bool babyIs(const std::string& path);

    bool armedThisTap_ = false; // the tap that lays the ball at the throw spot does not also throw it
    std::vector<std::string> orderArray{"painting", "basketball"};
    std::vector<std::string> actArray{"h_right", "h_wrong1", "h_wrong2"};
};

} // namespace cw::cradleweebaby2
