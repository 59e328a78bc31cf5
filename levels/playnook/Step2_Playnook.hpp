#pragma once
// Level 2, at home: the heroine opens the wardrobe and chooses her dress, then gets Rufo ready (his
// clothes into the basket, the dirty nappy into the dustbin, a fresh nappy, an outfit he refuses, a new
// one, socks and shoes), puts on her own shoes, hands Rufo to their mother and takes the bag from her.
// One fixed chain of thirteen wishes; the clips (Level2Clips.cpp) carry the story between them. The clock
// shows 04:00 throughout: the level cannot be lost.

#include "PlaynookLevel.hpp"

namespace cw::playnook {

class Step2_Playnook : public PlaynookLevel {
public:
    Step2_Playnook();

    // Rufo's outfit, drawn by setVisibility.
    bool dress1Drop = false, dress2Drop = false, socksDrop = false, shoesDrop = false;
    // Loop counters of the one-shot clips.
    int thinkCount = 0, talkCount = 0, clapCount = 0, laughCount = 0, actionCount = 0, niceCount = 0;

    // The think clip's end: the bubble moves to where it stays and asks for the dress.
    void afterThink();
    // Rufo's body parts show the clothes that the flags say (while his pose holds his body).
    void setVisibility();

    // The story's clip callbacks (Level2Clips.cpp).
    void thoughtDone();
    void rufoToldNice();
    void flyingKissDone();
    void dislikeDone();
    void thanksDone();
    void shoesDone();
    void momComesIn();
    void bagTalkDone();
    void rufoLaughDone();
    void rufoNiceDone();
    void shirtPullDone();
    void rufoNoDone();
    void shoesLookDone();
    void rufoKissDone();
    void momInside();
    void momPraiseDone();
    void nappyDropped();
    void dressPoppedUp();
    void doorClosed();

protected:
    void levelSetInitState() override;
    void levelFrame() override { setVisibility(); }
    void SetHand() override;

private:
    // The taps' reactions and the rows.
    void doorServed();
    void smalldoorServed();
    void tapRows();
    void pickRows();
    // The drops' reactions.
    void dressServed();
    void removedressServed();
    void dirtynappyServed();
    void nappyServed();
    void rufodressServed();
    void newdressServed();
    void socksServed();
    void rufoshoesServed();
    void addDrops();
};

} // namespace cw::playnook
