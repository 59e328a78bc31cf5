#pragma once
// Kitchen level 2, cooking the porridge: 23 wishes of the heroine and two stirs, 25 serves in one fixed
// chain. She is carried to the fridge (a close-up where she loads her tray), back to the kitchen, lights
// the stove, fills the pan, stirs by dragging over a circular arrow, cooks, pours and mashes in three
// drops of the masher. The level plays its own timeline; nothing depends on its frames.

#include "Step_Cookaroo.hpp"

#include "episode/kit/BubbleLevel.hpp"

#include "runtime/DisplayObject.hpp"

namespace cw::cookaroo {

class Step2_Cookaroo : public BubbleLevel<Step_Cookaroo> {
public:
    Step2_Cookaroo();

    // Shared with the clips.
    int loopCnt = 0, loopCntH = 0;
    std::string trayPlateStr = "normal"; // what the heroine's tray holds: normal, apple, berry, milk
    bool isSpoonSound = false;           // the brother's spoon banging is silent
    TimerHold tastingPause;
    bool isLine = false, h1 = false, h2 = false, h3 = false; // the stirring gesture and its marks

    // Clip callbacks.
    void lookHereThereDone();
    void spoonBangs(); // one bang of the brother's spoon, while the level has not silenced it
    void babyZoomDone();
    void lookAtFreezeDone();
    void niceSayDone();
    void midLevelDone();
    void laughBowlAllDone();
    void appearDone();
    void lookAtTrayDone();
    void takeBerriesDone();
    void lookAtRufoDone();
    void flyKissAnimDone();
    void dropMilkANimDone();
    void appleBowlAnimDone();
    void berryBowlAnimDone();
    void dropOtasAnimDone();
    void spatulaMixAnimDone();
    void spatuaRemoveAnimDone();
    void thumbUpAnimDone();
    void timerBatMcDone();
    void waitFrCoockDone();
    void smellAnimDone();
    void dropCocokedAnimDone();
    void pureeMixAnim1Done();
    void pureeMixAnim2Done();
    void pureeMixAnimDone();
    void lookTastyDone();
    void lipLickngDone();
    void laughBowlDone();
    void hurraySayDone();
    void thinkPureeBowlDone() {}
    void zoomInDone() {}
    void zoomOutDone() {}

protected:
    void levelSetScreen() override;
    void levelInit() override;
    void decideFirstAction() override;
    void wishOpened(Asker& asker) override;
    void makeTimers();
    bool happyCases() override;
    void levelMove(rt::Event& event) override;
    void actProp() override;
    void returned() override;

private:
    enum class Place { Kitchen, Zoom, Fridge };
    void postWish(const std::string& wish, std::optional<Place> place = {});
    void both(const std::string& heroine, const std::string& brother);
    void heroine(const std::string& path);
    // Sends a heroine clip to the tray pose and her tray to what it holds.
    void trayPose(const std::string& clip);
    void lift(const std::string& copy);
    void knob(const std::string& knob, bool glow);
    void checkHits();
    void stir();
    void mash(const std::string& bowlLabel, int barFrame, const std::string& barLabel);
    void masherBack(const std::string& nextWish);

    rt::GlowFilter gf;
    void tapRows();
    // The heroine's clip in use is the one at `path` (and her wish `wish` is open).
    Gate heroineIs(const std::string& path);
    Gate heroineWants(const std::string& path, const std::string& wish);
    // The rows' reactions.
    void flameOn();
    void flameLow();
    void flameOff();
    void setDownAtFridge();
    void setDownInKitchen();
    void mashedAgain(const std::string& wish);
    void firstTapServed();
    void fridgeOpened();
    void fridgeClosed();
    void trayBowlTaken(const std::string& copy, const std::string& bowl);
    void spatulaTaken();
    void cookedPanTaken();
    void masherTaken();
    void spoonGiven();
    void saucepanPlaced();
    void oatsPoured();
    void oatsStirred();
    void cookedPanPlaced();
};

} // namespace cw::cookaroo
