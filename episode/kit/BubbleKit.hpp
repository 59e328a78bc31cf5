#pragma once
// The bubble form of the level kit (seven episodes): askers post wishes shown in thought bubbles after a
// delay, an open wish makes its asker climb a mood ladder, a served wish gives a happy pause, and the
// heroine's winning label ends the level with the level-up popup. The per-frame driver and the tap
// dispatch run in the fixed order every bubble-form level shares; the level fills in the hooks.

#include "episode/kit/GlowPulse.hpp"
#include "episode/kit/LabelHold.hpp"
#include "episode/kit/LevelKit.hpp"

#include <string>
#include <vector>

namespace cw {

class BubbleKit : public LevelKit {
public:
    BubbleKit(LevelBase& level, const KitSettings& settings, LevelConstants constants);
    ~BubbleKit() override;

    // The first wish: armed, it comes after the level's wait; disarmed, a level step brings it.
    void armFirstWish(bool armed) { canShow_ = armed; }
    bool canShow() const { return canShow_; }
    int orderWait() const { return orderWait_; } // frames counted towards the first wish
    bool isHappy1() const { return isHappy1_; }  // the final laugh runs
    // Marks what the level wants used next; paced by the driver before the clock.
    GlowPulse& glow() { return glow_; }
    const GlowPulse& glow() const { return glow_; }

    // Level end.
    void endTheLevel(); // the final laugh begins (levels with LevelConstants::finalLaugh)
    // The level is won now, by a scene of its own that no win label ends (children fallen asleep): the
    // kit's win, as a win label at the end of the happy pause brings it.
    void winNow() { win(); }
    // The happy pause: a positive reaction begins it; a scene may keep it running on its count, or count
    // it again from `from` (a negative count holds it longer).
    void startHappy();
    void keepHappy() { isHappy_ = true; }
    void restartHappyCount(int from = 0) { happyCnt_ = from; }
    bool isHappy() const { return isHappy_; }
    int happyCnt() const { return happyCnt_; }
    void activateGlow(std::shared_ptr<rt::DisplayObject> on) { glow_.activate(std::move(on)); }
    void deActivateGlow() { glow_.deactivate(); }

    // Wishes.
    void actHint(Asker& asker) override;                     // the bubble has opened: the wait begins
    void postThought(Asker& asker, const std::string& wish); // shown, but never a wait
    void showNow(Asker& asker, const std::string& wish);     // the bubble opens without delay
    bool wants(const Asker& asker, const std::string& wish) const override; // open and its bubble on "canAct"
    void setBubblePos(Asker& asker, double x, double y);
    bool winShown() const override;
    void addHappyCase(HappyCase happyCase) { happyCases_.push_back(std::move(happyCase)); }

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

    virtual void bubbleDelays(); // per frame: each asker's pending bubble counts its delay and opens

    void closeBubble(Asker& asker) override;
    void bubbleOpened(rt::MovieClip& bubble) override;
    void formArt(std::vector<ArtName>& names) const override; // the happy cases' clips

private:
    // The kit's own steps, out of reach of a level derived from its form: the level base's hooks reach the
    // driver through BubbleLevel, the kit's own joint (a friend, as a level's own specialisation of it
    // would be too).
    template <class Step, class Kit> friend class BubbleLevel;
    void setScreen(); // construction: the clock, then the level's opening look
    void kitInit();   // init: tweens, zones, clips in use, first-wish timer, clock text
    void kitDown(rt::Event& event);
    void kitEnter();
    void kitMove(rt::Event& event);
    void kitOut(rt::Event& event);
    void kitClick(rt::Event& event);
    void showLevelUp();
    void gameOver(Outcome outcome);
    bool dropLands(const DropRule& rule) const override;
    void gameOverPass() override { gameOver(Outcome::Passed); }

    void bubbleDelay(Asker& asker);
    bool timeOut(); // true when the level was lost
    void win();
    bool happyPause();
    rt::MovieClip* winClip() const;
    bool happyRows();

    std::vector<HappyCase> happyCases_;
    GlowPulse glow_;
    const std::string nextPath_; // the popup's Next button, held on the rule's next-ready label
    LabelHold nextReady_;
    bool canShow_ = false; // the first wish is armed
    int orderWait_ = 0;
    bool isHappy_ = false; // the happy pause runs
    int happyCnt_ = 0;     // its frames, or the final laugh's
    bool isHappy1_ = false;
};

} // namespace cw
