#pragma once
// The bubble form of the level kit (seven episodes): askers post wishes shown in thought bubbles after a
// delay, an open wish makes its asker climb a mood ladder, a served wish gives a happy pause, and the
// heroine's winning label ends the level with the level-up popup. The per-frame driver and the tap
// dispatch run in the fixed order every bubble-form level shares; the level fills in the hooks.

#include "episode/kit/LevelKit.hpp"

#include <vector>

namespace cw {

class BubbleKit : public LevelKit {
public:
    BubbleKit(LevelBase& level, const KitSettings& settings, LevelConstants constants);
    ~BubbleKit() override;

    bool canShow = false;
    int orderWait = 0;
    bool isHappy = false;
    int happyCnt = 0;
    bool isHappy1 = false; // the final laugh runs

    // The hooks the level base forwards (BubbleLevel<Step> wires them).
    void setScreen(); // construction: the clock, then the level's opening look
    void kitInit();   // init: tweens, zones, clips in use, first-wish timer, clock text
    void kitDown(rt::Event& event);
    void kitEnter();
    void kitMove(rt::Event& event);
    void kitOut(rt::Event& event);
    void kitClick(rt::Event& event);

    // Level end.
    void showLevelUp();
    void gameOver(int n); // 0 lost, 1 passed
    void endTheLevel();   // the final laugh begins (levels with LevelConstants::finalLaugh)
    void lastWishServed() { endFlag = true; }
    void startHappy(); // a positive reaction begins the happy pause

    // Wishes.
    void actHint(Asker& asker);                              // the bubble has opened: the wait begins
    void postThought(Asker& asker, const std::string& wish); // shown, but never a wait
    void showNow(Asker& asker, const std::string& wish);     // the bubble opens without delay
    bool wants(const Asker& asker, const std::string& wish) const override; // open and its bubble on "canAct"
    void setBubblePos(Asker& asker, double x, double y);
    bool winShown() const override;
    void addHappyCase(HappyCase happyCase) { happyCases_.push_back(std::move(happyCase)); }

    // The Part names of the per-asker operations, for clips and levels that call them by name.
    void actHintH() { actHint(asker("H")); }
    void actHintM() { actHint(asker("M")); }
    void actHintA() { actHint(asker("A")); }
    void actHintB() { actHint(asker("B")); }
    void actHintD() { actHint(asker("D")); }
    void actHintN() { actHint(asker("N")); }
    void actHintMom() { actHint(asker("Mom")); }
    void actHintMia() { actHint(asker("Mia")); }
    void actHintKayla() { actHint(asker("Kayla")); }
    void actHintAunty() { actHint(asker("Aunty")); }
    void actHintEmily() { actHint(asker("Emily")); }
    void actHintRufo() { actHint(asker("Rufo")); }
    void BabyReaction() { tickNamed("BabyReaction"); }
    void NuviReaction() { tickNamed("NuviReaction"); }
    void RufoReaction() { tickNamed("RufoReaction"); }
    void rufoReaction() { tickNamed("rufoReaction"); }
    void MomReaction() { tickNamed("MomReaction"); }
    void AuntyReaction() { tickNamed("AuntyReaction"); }
    void MiaReaction() { tickNamed("MiaReaction"); }
    void KaylaReaction() { tickNamed("KaylaReaction"); }
    void EmilyReaction() { tickNamed("EmilyReaction"); }
    void DoctorReaction() { tickNamed("DoctorReaction"); }
    void nannyReaction() { tickNamed("nannyReaction"); }
    void stopNuviLoopSounds() { cleanupNamed("stopNuviLoopSounds"); }
    void stopRufoLoopSounds() { cleanupNamed("stopRufoLoopSounds"); }
    void stopMiaLoopSounds() { cleanupNamed("stopMiaLoopSounds"); }
    void stopKaylaLoopSounds() { cleanupNamed("stopKaylaLoopSounds"); }
    void stopEmilyLoopSounds() { cleanupNamed("stopEmilyLoopSounds"); }
    void resetPeraH() { resetWish(asker("H")); }
    void resetPeraM() { resetWish(asker("M")); }
    void resetPeraD() { resetWish(asker("D")); }
    void hand1Position(const std::string& label) { pointHand(label); }
    void setBubblePosH(double x, double y) { setBubblePos(asker("H"), x, y); }
    void setBubblePosM(double x, double y) { setBubblePos(asker("M"), x, y); }
    void setBubblePosA(double x, double y) { setBubblePos(asker("A"), x, y); }
    void setBubblePosMia(double x, double y) { setBubblePos(asker("Mia"), x, y); }
    void setBubblePosKayla(double x, double y) { setBubblePos(asker("Kayla"), x, y); }
    void setBubblePosAunty(double x, double y) { setBubblePos(asker("Aunty"), x, y); }
    void setBubblePosEmily(double x, double y) { setBubblePos(asker("Emily"), x, y); }
    void setBubblePosRufo(double x, double y) { setBubblePos(asker("Rufo"), x, y); }

protected:
    // The level's content.
    virtual void levelSetScreen() {}               // the opening look, after the clock is set
    virtual void levelInit() {}                    // the level's own start, after the kit's init
    virtual void decideFirstAction() {}            // the first-wish timer has run out
    virtual void wishOpened(Asker&) {}             // after the wait began: zones, hint hand
    virtual void directTaps(const std::string&) {} // taps that serve without carrying, inline drops
    virtual void dropTests() {}                    // drop tests beyond the level's DropRule rows
    virtual void pick(const std::string& name);    // the pick switch; default: the pickables list
    virtual void levelTimers() {}                  // the level's timers, before the clock
    virtual void lateTimers() {}                   // the timers that come after the happy pause
    virtual bool happyCases() { return false; }    // a happy-pause case matched
    virtual void levelMove(rt::Event&) {}          // rub and stroke gestures

    bool dropLands(const DropRule& rule) const override;
    void gameOverPass() override { gameOver(1); }
    void closeBubble(Asker& asker) override;
    void bubbleOpened(rt::MovieClip& bubble) override;

private:
    void tickNamed(const std::string& tick);
    void cleanupNamed(const std::string& cleanup);
    void bubbleDelay(Asker& asker);
    bool timeOut(); // true when the level was lost
    void win();
    bool happyPause();
    rt::MovieClip* winClip() const;
    bool happyRows();

    std::vector<HappyCase> happyCases_;
};

} // namespace cw
