#pragma once
// The hint form of the level kit (two episodes): the levels' clips post wishes in speech bubbles that pop
// up after a short delay, an opened bubble points the hint hand and lets its asker grow impatient, and
// the heroine's win pose opens the level-up popup after a fixed delay. The driver and the tap dispatch
// run in the form's fixed order; the level fills in the hooks (SetHand, clickActivity, picks).

#include "episode/kit/LevelKit.hpp"

#include "runtime/DisplayObject.hpp"

#include <vector>

namespace cw {

class HintKit : public LevelKit {
public:
    HintKit(LevelBase& level, const KitSettings& settings, LevelConstants constants);
    ~HintKit() override;

    // The glow a level puts on the thing to use next.
    void setGlowFilter(const rt::GlowFilter& filter) { gf_ = filter; }
    const rt::GlowFilter& gf() const { return gf_; }

    // Bubbles, by asker.
    void showHint(Asker& asker, const std::string& label);
    void setHintPos(Asker& asker, double x, double y);
    void playHintAnim(Asker& asker);
    void actHint(Asker& asker) override;
    void resetHint(Asker& asker);
    Asker& askerByBubble(const std::string& bubble);
    // The heroine's bubble, by the names its levels and clips call.
    void showHint(const std::string& label) { showHint(askerByBubble("hint"), label); }
    void setHintPos(double x, double y) { setHintPos(askerByBubble("hint"), x, y); }
    void playHintAnim() { playHintAnim(askerByBubble("hint")); }
    void actHint() { actHint(askerByBubble("hint")); }
    void resetHint() { resetHint(askerByBubble("hint")); }
    void stopBabySound();

    // The asker's bubble is visible, open on "end" and shows `wish`.
    bool wants(const Asker& asker, const std::string& wish) const override;
    bool winShown() const override;

    void attachDragObject() override;

protected:
    virtual void levelSetInitState() {}               // wish lists, current characters, the first wish
    virtual void SetHand() {}                         // the hint hand for the open wish and the carried copy
    virtual void clickActivity(const std::string&) {} // tap-only wishes beyond the TapRule rows
    virtual void directTaps(const std::string&) {}    // a level's own game, before the clicks
    virtual void dropTests() {}
    virtual void pick(const std::string& name);                      // default: the pickables list
    virtual std::string copyLabel(const std::string&) { return {}; } // the shared copy's frame label
    virtual bool winExtra() const { return true; } // a level's further condition of the win check
    virtual void levelFrame() {}                   // the level's own per-frame step, last

    void closeBubble(Asker& asker) override;
    void bubbleOpened(rt::MovieClip& bubble) override;

private:
    // The kit's own steps, out of reach of a level derived from its form: the level base's hooks reach the
    // driver through HintLevel, the kit's own joint (a friend, as a level's own specialisation of it
    // would be too).
    template <class Step> friend class HintLevel;
    void kitInit(); // init: clock, lists, tweens, then the level's setInitState
    void kitDown(rt::Event& event);
    void kitEnter();
    // Level end: the win-pose delay, the popup, the record, the hand-over.
    void countDown();
    void showLevelUp();
    void showScore();
    void gameOver(Outcome outcome);
    bool dropLands(const DropRule& rule) const override;
    void gameOverPass() override { gameOver(Outcome::Passed); }
    void onMotionFinish() override;
    void pickUp(const std::string& copyName, const std::string& homeName, const PickRule* rule) override;
    void winCheck();
    int winDelay() const;

    rt::GlowFilter gf_;
};

} // namespace cw
