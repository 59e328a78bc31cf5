#pragma once
// The frame all four levels of the sibling-quarrel episode carry on top of the level kit: the
// single-wish variant of the bubble form. One wish string (nextAction) serves the three askers, its
// prefix naming whose bubble shows it (hintH Nuvi, hintN the nanny, hintM Rufo); the asker slots of the
// kit hold each bubble's delay, impatience count and mood ladder. Each character stands at one of several
// place clips (baby1 ..., nanny1 ..., rufo1 ...) flagged by posH, posN, posM; the lowest set flag counts.
//
// The kit runs clock, score, fill bar, cues, carrying, glide home, hand cursor, pause, popup and level
// end. This class adds the wish itself (posted, shown, served once), the places, the drop tests and the
// pick-and-tap switch as ordered rows, the wrong drop's exemptions and its price, and the helpers the
// rows and clips are written with. A level fills in its rows, ladders, callbacks and timers.

#include "Step_Kinmuddle.hpp"

#include "episode/kit/BubbleLevel.hpp"
#include "episode/kit/MoodLadder.hpp"

#include <array>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace cw {

// A drop that serves the wish: the carried copy lands within the target's bounds while the wish is
// open (its bubble on "canAct", unless `bubble` is false) and the gate holds.
struct DropRow {
    std::string copy;
    std::vector<std::string> wishes;
    std::string target;
    std::function<void()> then;
    std::function<bool()> gate{};
    bool bubble = true;
};

// A row of the pick-and-tap switch: a tap on `name` with nothing carried. The first row whose gate holds
// acts: a tap serve (`tap`), or a pick of `copy` (default "D" + name) from `home` (default the tapped
// instance), after which `picked` fixes the home up.
struct PickRow {
    std::string name;
    std::function<bool()> gate{};
    std::function<void()> tap{};
    std::string copy{};
    std::string home{};
    std::function<void()> picked{};
};

// What a pick prepares: for a copy (and, when given, one of the wishes) the copy's frame, the hint hand,
// the drop zone switched on, and more.
struct PropRow {
    std::string copy;
    std::vector<std::string> wishes; // empty: any wish
    int frame = 0;                   // 0: left as it is
    std::string hand{};              // "-": frame 1; empty: left as it is
    std::string zone{};
    std::function<void()> more{};
    std::function<bool()> gate{};
};

// A nanny place's calm labels and their tense twins: her one-rung ladder and the labels her wrong-drop
// penalty looks at.
using Pairs = std::vector<std::pair<std::string, std::string>>;

class KinmuddleLevel : public BubbleLevel<Step_Kinmuddle> {
public:
    static constexpr double KEEP = std::numeric_limits<double>::quiet_NaN();

    explicit KinmuddleLevel(LevelConstants constants);
    ~KinmuddleLevel() override;

    // The wish and its bubbles.
    std::string nextAction;
    bool changeExp = false;
    std::array<bool, 8> posH{}, posN{}, posM{}; // 1-based: posH[1] is posH1
    std::array<bool, 10> isCan{};               // the level timers isCan1 .. isCan9
    int loopCnt = 0;                            // shared by the level timers
    int loopCntH = 0, loopCntN = 0, loopCntM = 0, loopCnt1 = 0;
    std::shared_ptr<rt::MovieClip> currentNanny;

    // The asker slots by the names the Parts give their fields.
    Asker& nuvi() { return asker("H"); }
    Asker& nanny() { return asker("N"); }
    Asker& rufo() { return asker("M"); }
    int& responseTimeH() { return nuvi().waitingTime; }
    int& responseTimeN() { return nanny().waitingTime; }

    // The level's own clip callbacks reach these; public for the clips.
    void playCue(const std::string& cue) { playEffects(cue); }
    void stopSound(int id) { stopEffect(id); }
    // Callbacks of the poses that several levels share.
    virtual void rattleGiven() {}
    virtual void actionDoneH() {}
    // What a level arms when a bubble opens (changeExp is set by then).
    virtual void actHintH() {}
    virtual void actHintN() {}
    virtual void actHintM() {}

    void nuviQuiet(); // her mood sounds: the cries and sobs by cue, watch and tense directly
    void rufoQuiet(); // his six voice sounds, directly
    void stopNuviLoopSounds();

    // Helpers on the level's instances, by dotted path.
    void show(const std::string& name, bool visible = true);
    void hide(const std::string& name) { show(name, false); }
    bool shown(const std::string& name) const;
    void input(const std::string& name, bool self, bool children);
    void to(const std::string& name, const std::string& label); // stopped on the label
    void to(const std::string& name, int frame);
    bool labelIs(const std::string& name, const std::string& label) const;
    bool labelHas(const std::string& name, const std::string& text) const;
    int frameOf(const std::string& name) const;
    void placeAt(const std::string& name, double x, double y, double scaleX = KEEP, double scaleY = KEEP);
    void childIndex(const std::string& name, int index);
    void inFrontOf(const std::string& name, const std::string& other);
    void behind(const std::string& name, const std::string& other);

    // Bubbles.
    bool isOpen(const std::string& bubble) const; // on "canAct"
    bool isClosed(const std::string& bubble) const;
    bool hintShows(const std::string& bubble, const std::string& label) const;
    void close(const std::string& bubble) { to(bubble, 1); }
    void closeFor(const std::string& wish); // the bubble of the wish's asker, where the level has one
    void thought(const std::string& bubble, const std::string& label); // opened at once on a picture
    bool handOn(const std::string& label) const;
    void handTo(const std::string& label) { pointHand(label); }
    void handOff() { pointHand(1); }

    // The wish. `askerOf` names the slot whose bubble shows it.
    void setWish(const std::string& wish);
    virtual std::string askerOf(const std::string& wish) const;
    std::string bubbleOf(const std::string& wish) const;
    bool wants(const std::string& wish) const; // the wish, not yet served, its bubble on "canAct"
    bool spent() const { return servedSerial_ == wishSerial_; } // the wish now set was served
    bool wantsAny(const std::vector<std::string>& wishes) const;
    // Asker moods and bubble requests.
    void waits(Asker& a);
    void calm(Asker& a);
    void openBubble(Asker& a); // the bubble shows the wish after the delay
    void post(Asker& a);       // waits, a fresh penalty window, the bubble
    void postCalm(Asker& a);   // calm, a fresh penalty window, the bubble
    // The wish served: +100, a fill window, the hint hand off; false once it was served already.
    bool served();

    // Places.
    void place(char who, int n); // n's flag set, the character's others cleared; 0 clears all
    int placeOf(char who) const; // the lowest set flag, or 0
    std::string placeClip(char who, int n) const;
    // The place clip shown with its own input on and its children's off, its flag set.
    void showPlace(char who, int n);
    std::shared_ptr<rt::MovieClip> clipAt(char who, int n) const; // the place clip, or null

protected:
    // Gates for the rows: a place flag (and more), the wish open among several.
    using Gate = std::function<bool()>;
    Gate at(char who, int n) const;
    Gate at(char who, int n, Gate also) const;
    Gate openAmong(std::initializer_list<const char*> wishes) const;
    // Shorthands of the rows.
    void next(const std::string& wish) { setWish(wish); }
    void postN() { post(nanny()); }
    void postH() { post(nuvi()); }
    void holdN() { calm(nanny()); }
    void holdH() { calm(nuvi()); }
    void startTimer(int n) { isCan[n] = true; }
    void timerDone(int n); // its flag cleared and the shared count back to 0

    // The level's tables and hooks.
    std::vector<DropRow> drops;
    std::vector<PickRow> picks;
    std::vector<PropRow> props;
    virtual void wrongDropSteps() {}               // the hint hand and zone resets of a missed drop
    virtual bool staysCarried() { return false; }  // this copy stays on the pointer at this wish
    virtual void scoreSteps(const std::string&) {} // the level's common serve steps, by asker
    virtual int nuviPlace() const;                 // whose ladder and penalty apply
    virtual int soundPlace() const;                // whose mood sounds are swept
    virtual MoodLadder nuviLadder(int) const { return {}; }
    virtual MoodLadder nuviJump(int) const { return {}; }
    virtual Pairs nannyPairs(int) const { return {}; }
    virtual int nannyPlace() const { return placeOf('N'); }
    virtual void earlyTimers() {} // timers before the first-wish step (the shower)
    virtual void timers() {}      // the level timers, after the happy pause

    // Kit hooks the frame takes over.
    void levelTimers() override;
    void lateTimers() override;
    void dropTests() override;
    void pick(const std::string& name) override;
    void actProp() override;
    std::string homeFor(const std::string& name) override;
    std::string copyFor(const std::string& name) override;
    bool refusesReturn() override;
    void penaltyAndJumps() override;
    void bubbleOpened(rt::MovieClip& bubble) override;

    const PickRow* picking_ = nullptr;

private:
    void refreshMoods();
    bool nannyPenalty();
    unsigned wishSerial_ = 0, servedSerial_ = 0;
};

} // namespace cw
