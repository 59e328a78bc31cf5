#pragma once
// An asker is a slot of data: a character with its own wish, bubble, impatience and mood ladder. A level
// with six askers lists six rows; the kit runs them all with the same code.
//
// Field names follow the bubble form (nextActionH, showBubbleH ... without the suffix). In the hint form
// the same fields stand for its names: showBubble/bubbleCnt for hintBubble/hintCount, waitingTime for
// responseTime, and isWaiting is the negation of the per-asker called flag.

#include "episode/kit/LoopGuard.hpp"
#include "episode/kit/MoodLadder.hpp"

#include <memory>
#include <string>
#include <vector>

namespace rt {
class MovieClip;
}

namespace cw {

// When the asker's tick runs: while its wish is open (the usual case), every frame (the hint form's
// heroine, a single-wish heroine), or while called (the hint form's other askers).
enum class TickRuns { WhileOpen, EveryFrame, WhileCalled };

struct AskerRow {
    std::string suffix{}; // "H", "M", "Mom" ...; the key the level uses
    std::string bubble{}; // the bubble instance, "bubbleH" (hint form: "hint", "mhint" ...)
    std::string clip{};   // the clip in use at init, by path; empty: none until the level sets one
    std::string tick{};   // the name its impatience tick is called by ("BabyReaction")
    int period = 50;      // frames per rung
    MoodLadder ladder{};  // rungs while waiting
    MoodLadder jump{};    // the wrong-drop jump
    int bubbleDelay = -1; // frames from post to opening; -1: the level's; 0: at once
    TickRuns runs = TickRuns::WhileOpen;
    bool costsBar = true;             // a wrong drop while its wish is open costs bar frames
    bool costsOnlyOnJump = false;     // ... and only when its jump ladder names its pose (a stay counts)
    bool restartsOnWrongDrop = false; // a wrong drop restarts its count even while its wish is not open
    bool restartsUnlessHeld = false;  // ... only while its hold flag is clear
    bool restartsOnOpen = false;      // single wish: its bubble's opening restarts its count
    std::string copy{};    // its own carried copy ("Dbaby"): its tick and mood sounds stop while carried
    std::string cleanup{}; // the name its loop-sound clean-up is called by ("stopBabyLoopSounds")
    std::vector<LoopGuard> loopGuards{};
    std::vector<LoopGuard> whileCarried{}; // stopped every frame while its own copy is carried
    std::vector<LoopGuard> moodSounds{};   // all its looping mood sounds, for stopping them at once
    std::vector<std::string> serveCues{};  // cues played when a wish of its is served ("stopCry" ...)
};

class Asker {
public:
    explicit Asker(AskerRow s) : row_(std::move(s)) {}

    // What the asker is: its row. A level that hands the part to another character mid-level gives it a
    // new row (LevelKit::recast).
    const AskerRow& row() const { return row_; }

    // The wish: also the label the bubble's child hint shows. The kit sets it (post, noteWish, the
    // single-wish form's setWish).
    const std::string& nextAction() const { return nextAction_; }
    // A wish is open from its bubble's opening until it is served; the bubble form calls that "not
    // waiting", the hint form "called".
    bool open() const { return !isWaiting_; }
    bool called() const { return !isWaiting_; }
    bool isWaiting() const { return isWaiting_; }
    // Whether the wish now shown has been served already (a wish is served once).
    bool servedAlready() const { return servedPost_ == post_ && servedWish_ == nextAction_; }

    // A posted wish whose bubble waits out its delay before it shows.
    bool showBubble() const { return showBubble_; }
    int bubbleCnt() const { return bubbleCnt_; }

    // The impatience count: frames the open wish has waited on its current rung.
    int waitingTime() const { return waitingTime_; }

    // A count the asker's clips keep of their loops.
    int loopCnt() const { return loopCnt_; }

    // A watching asker falls back a rung instead of climbing while held.
    bool held() const { return hold_; }

    // The shown wish is only a thought: it never opens a wait.
    bool thought() const { return thought_; }

    // The clip in use: the one the asker's poses play on.
    const std::shared_ptr<rt::MovieClip>& current() const { return current_; }

private:
    // Its changes are the kit's: a level sees an asker read-only and changes it through the kit's named
    // operations (LevelKit::restartWait, calm, useClip ...).
    void recast(AskerRow row) {
        row_ = std::move(row);
        loopVerdicts_.forget();
    }
    void openWish() { isWaiting_ = false; }
    void closeWish() { isWaiting_ = true; }
    // The wish closed and its wait restarted (LevelKit::calm).
    void calm() {
        closeWish();
        restartWait();
    }
    // Posts a wish: a fresh wait whose bubble shows after its delay. False (and nothing done) when the
    // asker already waits with that wish, unserved, its bubble queued or open.
    bool post(const std::string& wish);
    // The wish noted without a bubble or a wait.
    void noteWish(const std::string& wish) { nextAction_ = wish; }
    // The wish now shown is served; it stays served until the next post or another wish.
    void markServed();
    void queueBubble() { showBubble_ = true; }
    void cancelBubble() { showBubble_ = false; }
    void setBubbleQueued(bool queued) { showBubble_ = queued; }
    void restartWait() { waitingTime_ = 0; }
    void countLoop() { ++loopCnt_; }
    void resetLoops() { loopCnt_ = 0; }
    void setLoops(int loops) { loopCnt_ = loops; }
    void holdBack(bool held) { hold_ = held; }
    void markThought(bool thought) { thought_ = thought; }
    void use(std::shared_ptr<rt::MovieClip> clip) { current_ = std::move(clip); }

    friend class LevelKit;
    friend class BubbleKit;
    friend class HintKit;
    friend class SingleWishKit;
    friend class WishBook;
    AskerRow row_;
    bool showBubble_ = false;                  // a posted wish waits to be shown
    int bubbleCnt_ = 0;                        // frames of the bubble delay
    bool isWaiting_ = true;                    // true while no wish is open
    int waitingTime_ = 0;                      // impatience counter
    int loopCnt_ = 0;                          // a counter the asker's clips count loops in
    bool hold_ = false;                        // a watching asker falls back instead of climbing
    bool thought_ = false;                     // the shown wish is only a thought
    std::shared_ptr<rt::MovieClip> current_{}; // the clip in use
    GuardVerdicts loopVerdicts_{};             // its loop guards on the label of the clip in use
    std::string nextAction_{};
    unsigned post_ = 0, servedPost_ = 0;
    std::string servedWish_{};
};

inline bool Asker::post(const std::string& wish) {
    if (nextAction_ == wish && !servedAlready() && (showBubble_ || open())) return false;
    nextAction_ = wish;
    queueBubble();
    bubbleCnt_ = 0;
    calm();
    markThought(false);
    ++post_;
    return true;
}

inline void Asker::markServed() {
    servedPost_ = post_;
    servedWish_ = nextAction_;
}

} // namespace cw
