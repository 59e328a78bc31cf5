#pragma once
// Level 1, the garden: Rufo wants the swing, the heroine her pip-pop toy and then a zoomed game with it
// (up to five balls shot at a moving basket), Rufo wants back into his stroller, the heroine wants to go
// over to him and throw him a ball, and their mother comes in through the garden door. The story between
// two served wishes runs in the characters' clips (Level1Clips.cpp); the level answers taps and drops
// and the clips' callbacks. It cannot be lost: its clock shows 03:00 throughout.

#include "PlaynookLevel.hpp"

#include "episode/clip/Clip.hpp"

namespace cw::playnook {

class Step1_Playnook : public PlaynookLevel {
public:
    Step1_Playnook();

    // Loop counters of the heroine's and the mother's clips.
    int laughCount = 0, talkCount = 0, noCount = 0;
    // The ball game.
    bool canMove = false; // shots are allowed and the launcher follows the pointer
    int ballCount = 0;    // balls shot in this game, at most 5
    int ballFrames = 0;   // the frame of ballList after the last shot
    bool isBallHit = false;

    // Callbacks of the zoom's clips.
    void checkHit();
    void afterBallDrop();
    void afterZoom();
    void HitBall();
    void postStroller(); // Rufo asks to go back into his stroller

    void onMove(rt::Event& event) override;

    // The story's clip callbacks (Level1Clips.cpp).
    void askForPipPop();
    void fingerClapDone();
    void hurrayDone();
    void ballLaunched(Clip& c);
    void rufoCaughtBall();
    void catchTalkDone();
    void momComesIn();
    void momInside();
    void momTalkDone();
    void refusalDone();
    void momAsksForTap();
    void giftTalkDone();
    void talkLeadsToSure();
    void letsPlayDone();
    void momSaidYes();
    void zoomOpening();
    void zoomOpened();
    void zoomGameReady();
    void zoomClosingRufo();
    void zoomClosingNuvi();
    void zoomTalkDone();
    void ballHitCheered();
    void ballMissed();
    void ballLanded();
    void ballDropped();

protected:
    void levelSetInitState() override;
    void SetHand() override;
    void directTaps(const std::string& name) override;
    void pick(const std::string& name) override;

private:
    // The drops' reactions.
    void pippopServed();
    void askrufoServed();
    void swingServed();
    void strollerServed();
    void addDrops();
    // The picks' and taps' reactions.
    void heroineLifted();
    void rufoLifted(const std::string& target);
    void askball1Served();
    void askzoomServed();
    void clickmomServed();
    void pickRows();
    void tapRows();
    void startBallGame();
};

} // namespace cw::playnook
