#pragma once
// The dressing room, the first scene of player level 3. Nuvi combs her pony, opens the cupboard, is
// carried to it, finds a gift box with a party dress and puts it on, is carried back to the mirror and
// closes the cupboard; her nails are done in the nail box's close-up (covers, paint, the fan, nail art
// on five nails) and her face in the make-up box's close-up (eye shadow, eye liner, mascara, blush,
// lipstick, lip pencil, a kiss). In each close-up the tools stand in a shuffled row and the kit's glow
// pulses on the one wanted next. She admires herself, her mother comes in to do her hair, and the
// scene hands its clock, score and bar over to the hair styling.

#include "Festoria_Step.hpp"
#include "PartyScene.hpp"

#include "episode/kit/BubbleLevel.hpp"

#include <array>
#include <vector>

namespace cw::festoria {

class Festoria_Step4 : public BubbleLevel<Festoria_Step> {
public:
    Festoria_Step4();

    // Shared with the clips.
    int loopCnt = 0;
    bool nowLaugh = false;                 // the mascara laugh runs
    std::string nextActionMom;             // the mother's wish at the end
    std::vector<std::string> nailsArray;   // the nails still to do in the nail stage
    std::array<int, 4> nailIconFrames{};   // each nail icon's frame after the shuffle
    std::array<int, 6> makeupIconFrames{}; // each make-up icon's frame after the shuffle

    // Chain callbacks.
    void horseCombingDone();
    void getReadyTalkDone();
    void nuviAskForCupboard();
    void chooseDressSrjDone();
    void noDressTalkDone();
    void nuviAskForGift1();
    void laughNuvi();
    void disBoxAnimDone();
    void nuviAskForClick();
    void endTheLevel();
    void momAskForClick();

    // Close-up callbacks.
    void startNailCoverActivity();
    void nailPaintingDone();
    void fanActivityDone();
    void pencilActivityDone();
    void clapNuvi();
    void startEyeShadowActivity();
    void startEyeShadowDrag();
    void beforeEyeShadowDone();
    void eyeShadowDone();
    void beforeEyeLinerDone();
    void eyeLinerDone();
    void beforeMascaraDone();
    void mascaraDone();
    void startBlushDrag();
    void blushDone();
    void lipsticDone();
    void lipsPencilDone();
    void kissingDone();
    void thankYouNuvi();

    // A character clip to a label (dotted path from the scene).
    // The close-up's icon that shows `label`, or null.
    rt::MovieClip* iconWith(const std::string& closeUp, const std::string& label) const;

    // Nuvi's face shows again in its normal look as the make-up close-up closes.
    void faceShows();

protected:
    void levelSetScreen() override { party::showScore(*this, gameScore()); }
    void levelInit() override;
    void decideFirstAction() override;
    void wishOpened(Asker& asker) override;
    bool happyCases() override;
    bool handAfterRelease() const override; // the brush and the pencil keep the hand cursor away

private:
    void addDrops();
    void closeUpDrops();
    void tapRows();
    void pickRows();
    bool nuviAt(const std::string& stage) const; // Nuvi's wish is the close-up's stage
    bool closeUpAt(const char* closeUp, const char* label) const;
    bool nailReady(const std::string& nail, int frame) const;
    void addHappyRows();
    void wishH(const std::string& wish, bool bubble = true);
    void waiting();
    void setBaby(const std::string& path);
    void parkZone(const std::string& zone);
    void stopExpSounds();
    void openCloseUp(const std::string& closeUp);
    void shuffleIcons(const std::string& closeUp, int count, int* frames);
    void iconsBack(const std::string& closeUp, int count, const int* frames);
    void retire(const std::string& closeUp);
    void glowOn(const std::string& closeUp, const std::string& label);
    void stage(const std::string& wish, const std::string& glowLabel);
    void startNailPaintActivity();
    void startFanActivity();
    void listNails();
    void greenNails(bool on);
    void nailIconTap(const std::string& icon);
    void makeupIconTap(const std::string& icon);
    void toolBack(const std::string& copy);

    std::vector<std::shared_ptr<rt::MovieClip>> retired_; // close-ups taken off the stage
    // The taps' and picks' reactions.
    void cupboardDoorTapped(bool opening);
    void nuviTakenToCupboard();
    void clickMeServed();
    void nuviTappedForMom();
    void dressTaken();
    void nuviTakenToMirror();
    // The close-ups' drops' reactions, by the stage's wish.
    void fanOn();
    void nailDone(const std::string& stage, const std::string& nail);
    void makeupOn(const std::string& stage);
    // The zone and character drops' reactions.
    void nuviAtCupboard();
    void nuviAtMirror();
    void hairCombed();
    void dressOn();
    // The happy pauses' ends.
    void nuviLaughEnds();
    void nuviClapEnds();
    void nuviEndLaughEnds();
};

} // namespace cw::festoria
