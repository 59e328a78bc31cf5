#pragma once
// The frame all four levels of the first infant-care episode carry on top of the level kit: the
// single-wish variant of the bubble form. The level has one wish at a time (nextAction), shown by the
// heroine's bubble `hint` after the level's delay (the last level also opens the mother's bubble `hintM`
// on the same count); the heroine stands at one of several places, each its own clip, chosen by the
// place flags pos1 .. pos5; while she is not busy (isWaiting) she climbs her mood ladder every 80 frames,
// and while another character's bubble is up (hintFlag) she only blinks between "normal" and "watch".
//
// The kit runs the clock, score, fill bar, cues, carrying, glide home, level end and popup. This class
// adds the tap dispatch in this episode's order, the wrong drop's refusals and mood costs, the bubble
// delays and the mood ladder, and gives each level hooks for its scene.

#include "CradleweeKit.hpp"
#include "Step_Cradlewee.hpp"

#include "episode/kit/BubbleLevel.hpp"
#include "episode/kit/MoodLadder.hpp"

#include <string>
#include <vector>

namespace cw {

// What the frame needs of a level beyond the kit's LevelConstants.
struct FrameRow {
    std::vector<std::string> places; // the heroine's clip at place 1, 2 ... (pos1 is places[0])
    MoodLadder ladder;               // a step each impatience period; When::Held rules apply under hintFlag
    MoodLadder jump;                 // a step at a wrong drop; any rule that applies costs the bar
    int period = 80;                 // impatience period
    int motherDelay = -1;            // the mother's bubble request (showhint1); -1: the level has none
    bool actHintRestarts = false;    // the heroine's bubble callback restarts the impatience count
    bool picksNeedCanPick = true;    // false: picks whenever nothing is carried
    bool babyNeedsWish = true;       // the carried heroine is tested only while a wish is set
    bool dropRestartsLate = false;   // a wrong drop restarts the count only when hintFlag is clear
    std::vector<LoopGuard> sweep;    // the heroine's loop sounds, stopped unless her label keeps them
    std::vector<LoopGuard> whileCarried; // stopped every frame while her own copy is carried
};

class CradleweeLevel : public BubbleLevel<Step_Cradlewee> {
public:
    CradleweeLevel(LevelConstants constants, FrameRow row);
    ~CradleweeLevel() override;

    // The single wish and its bubbles.
    std::string nextAction;
    bool showhint = false;  // the heroine's bubble is requested
    bool showhint1 = false; // the mother's bubble is requested
    int hintCnt = 0;        // the one delay count of both requests
    int responseTime = 0;   // frames since the last mood step or reset
    bool isWaiting = false; // the heroine is busy: no impatience, no mood step at a wrong drop
    bool hintFlag = false;  // another character's bubble is up: the heroine only blinks
    bool pos1 = false, pos2 = false, pos3 = false, pos4 = false, pos5 = false;
    bool isCan1 = false, isCan2 = false, isCan3 = false, isCan4 = false, isCan5 = false, isCan7 = false;
    int loopCnt = 0; // shared by the level's timers, talk loops and gesture counts

    void onDown(rt::Event& event) override;

    // One impatience step of the heroine at her current place, every `period` frames.
    void BabyReaction();
    // The heroine's bubble has opened on the wish.
    virtual void actHint();
    // The heroine's clip at the current place, or null while she is carried.
    rt::MovieClip* heroine() const;

protected:
    // Puts the heroine at place n (1-based; 0: nowhere, while she is carried): one flag set, the rest clear.
    void place(int n);
    int placeNumber() const;

    // Posting: the wish, the request and a fresh delay count. The mother's request shows the same wish.
    void postWish(const std::string& wish);
    void requestMother();
    // A bubble opened at once on a label, closed, and asked about.
    void say(const std::string& bubble, const std::string& label);
    void close(const std::string& bubble);
    bool isOpen(const std::string& bubble) const;                          // the bubble stands on "canAct"
    bool isClosed(const std::string& bubble) const;                        // on its frame 1
    bool shows(const std::string& bubble, const std::string& label) const; // its child's label
    void moveBubble(const std::string& bubble, double x, double y, double scaleX = 1, double scaleY = 1);
    bool handOn(const std::string& label) const;
    bool labelOf(const std::string& clip, const std::string& label) const; // current label is `label`
    bool labelHas(const std::string& clip, const std::string& text) const; // current label contains it
    bool shown(const std::string& name) const;
    void show(const std::string& name, bool visible = true);
    void hide(const std::string& name) { show(name, false); }
    void input(const std::string& name, bool self);                // its own pointer input
    void input(const std::string& name, bool self, bool children); // and its children's
    void send(const std::string& clip, const std::string& label);  // to the label, stopped
    void send(const std::string& clip, int frame);
    // The loop sounds of the heroine's mood: cries and sobs through their cues, watch and tense directly.
    void stopLoopSounds();
    // A copy of the named home, carried as a character is (no home, never returned), on top.
    void carryCharacter(const std::string& copy, int frame = 0);

    // The level's scene, called by the frame.
    virtual void zoneDrops() {}      // tap step 4: drops on zones
    virtual void checkBabyAct() {}   // the carried heroine set down
    virtual void onBabyClick() {}    // a prop dropped on the heroine or a zone
    virtual void beforeReturn() {}   // hint hand resets when the copy stops following
    virtual void wrongDropCosts() {} // the level's costs for characters other than the heroine
    virtual void reactionBefore() {} // other characters' impatience, in the heroine's period
    virtual void sceneSteps() {}     // per frame, after the first-wish step
    virtual void sceneTimers() {}    // per frame, after the happy pause: the level's timers
    virtual void timingOut() {}      // the clock is about to lose the level, this frame
    virtual void levelEnded() {}     // the level has just been won
    virtual void sideBubbleOpened(const std::string& symbol) {} // a second bubble opened

    void wrongDrop();

    const FrameRow& row() const { return row_; }

private:
    void levelTimers() override;
    void lateTimers() override;
    void bubbleOpened(rt::MovieClip& bubble) override;
    void bubbleDelays();
    void stepWith(const MoodLadder& ladder, rt::MovieClip& clip, bool held);

    FrameRow row_;
    bool ended_ = false;
};

} // namespace cw
