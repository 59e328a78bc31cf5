#pragma once
// Level 1, the night nursery: Nuvi reads in her chair, hushes her brother Rufo in his crib, puts out the
// light and sings him a lullaby, colours an apple, gives him his toy, smells what he has done and laughs
// at him at last: one fixed chain of seventeen wishes. The pose clips post the wishes between the taps.

#include "CradleweeBaby2Level.hpp"

namespace cw::cradleweebaby2 {

class Step1_CradleweeBaby2 : public CradleweeBaby2Level {
public:
    Step1_CradleweeBaby2();

    // The no-break space between the two words is part of the label.
    static constexpr const char* LULLABY = "twinkle\u00A0twinkle";

    // What its clips call as a scene ends.
    void wantsPageTurned();   // the hidden wish to turn the page, the hand on Nuvi
    void wantsToColourOn();   // the hidden wish to colour on, the bubble kept
    void wantsTheSwitch();    // the bubble at the switch, turned towards it
    void lullabyEnds();       // the music back up
    void wantsTheLightBack(); // after the laugh in the dark
    void toySceneEnds();

protected:
    void levelSetInitState() override;
    void SetHand() override;

private:
    void drops();
    void taps();
    void picks();
    void seatOnFloor();
    bool copyTouches(const std::string& copyChild, const std::string& target) const;
    void lullaby();
    void uncover();
    // The reactions of its rows.
    void toyGiven();
    void wantsRufoUncovered();
    void switchedOff();
    void switchedOn();
    void backInTheChairToRead();
    void backInTheChairSmelling();
    void smelt();
    void bookTaken();
    void nuviLiftedToTheFloor();
    void nuviLiftedToTheChair();
    void toyTaken();
    void pageTurned();
    void colouringGoesOn();
    void laughedAtLast();
};

} // namespace cw::cradleweebaby2
