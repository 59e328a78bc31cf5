#pragma once
// Rufo's bedroom, played twice in player level 2. First visit: Rufo wants his toy, Mother asks Nuvi to
// get him ready for the party and is carried to the door, and a tap on the bathroom door hands over to
// the bath. Return visit: the children come out of the bathroom, the bathrobe goes on the hanger and the
// used nappy into the bin, Rufo is powdered and dressed from the icon tray (the tie refused, the bow
// from the cupboard), sprayed with perfume, Mother praises them and everybody laughs before the popup.

#include "Festoria_Step.hpp"
#include "PartyScene.hpp"

#include "episode/kit/BubbleLevel.hpp"

namespace cw {
class Clip;
}

namespace cw::festoria {

class Festoria_Step3 : public BubbleLevel<Festoria_Step> {
public:
    Festoria_Step3();

    // Shared with the clips.
    int loopCnt = 0, loopCnt1 = 0, loopCnt2 = 0, loopCnt3 = 0, loopCntL = 0, loopCntD1 = 0;
    int powderHitCntr = 0; // powder spots served
    bool _firstTime = true, _secondTime = false, _thirdTime = false;
    bool canObjectAppear = false; // set by the icon tray: the clothes fly out of the cupboard
    bool returnVisit() const { return returnVisit_; }
    const std::string& nextActionH() { return asker("H").nextAction(); }
    rt::MovieClip* currentBaby() { return asker("H").current().get(); }
    rt::MovieClip* currentRufo() { return asker("M").current().get(); }

    // Chain callbacks.
    void laughNuvi10();
    void momWannGo();
    void momGoOutDone();
    void addNextLevel();
    void nuviAskToPick();
    void dust_binNappyDone();
    void powderInDrag();
    void powderDroppingDone();
    void powderRubbingDone();
    void fourClocthMcDone();
    void nuviAskForNappy();
    void nuviAskForSocks();
    void nuviAskForShoes();
    void nowTieActivity();
    void nowKnotActivity();
    void bothLaugh();
    void bothLaugh2();
    void nuviAskForPerfume();
    void perfumeDone();
    void momIsComing();
    void endTheLevel();

    // A character clip to a label (dotted path from the scene); nothing when the clip is unset.
    void goBaby(const std::string& label);
    void goRufo(const std::string& label);

    void onOut(rt::Event& event) override;

    // The clips' reactions: the icon tray shown (its second set, its ask), the powder at rest, the
    // perfume smelt, the end of a smell by its pose.
    void trayShowsSecondSet();
    void trayShown();
    void powderTakesNoTaps();
    void smellPerfume();
    void smellDone(Clip& clip);

protected:
    void levelSetScreen() override { party::showScore(*this, gameScore()); }
    void levelInit() override;
    void decideFirstAction() override;
    void wishOpened(Asker& asker) override;
    void levelTimers() override;
    void levelMove(rt::Event& event) override;
    void actProp() override;

private:
    void wish(const std::string& suffix, const std::string& wish);
    void setCurrent(const std::string& suffix, const std::string& path);
    void addDrops();
    void addTrayPieces();
    void binAndPowderDrops();
    void pickRows();
    void addHappyCases();
    void trayPick(const std::string& zone, const std::string& copy, const std::string& icon);
    void powderSpotsTakeTaps(bool on);
    void rubPowder();

    bool returnVisit_ = false;
    bool binOpened_ = false; // the used nappy has opened the bin since the last out event
    // The drops' reactions.
    void toyGiven();
    void momToDoor();
    void bothOnBed();
    void bathrobeRemoved();
    // The zone and character drops' reactions.
    void bowOnRufo();
    void perfumeOnRufo();
    void nappyOn();
    void dressOn();
    void socksOn();
    void shoesOn();
    void tieOn();
    void watchOn();
    // The picks' reactions.
    void momTakenToDoor();
    void bathDoorOpened();
    void childrenTakenToBed();
    void bathrobeTaken();
    void usedNappyTaken();
    void cupboardOpened();
    void bowTaken();
    // The bin and powder drops' reactions.
    void usedNappyBinned();
    void powderOnSpot(int spot);
    // The happy pauses' ends.
    void nuviLaugh10Ends();
    void nuviClapEnds();
    void nuviLaughEnds();
    void nuviLaugh2Ends();
    void nuviLaugh3Ends();
};

} // namespace cw::festoria
