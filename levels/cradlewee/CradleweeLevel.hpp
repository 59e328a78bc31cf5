#pragma once
// The four levels of Cradlewee on the single-wish form of the kit. The heroine is
// the asker "H" with the bubble `hint`, standing at the places of her row; the last level also counts
// the mother's bubble `hintM` (the asker "M") on the same delay count. Other characters' bubbles belong
// to no asker: a level answers their opening itself. The members below are this episode's names of the
// heroine's state; everything else is the form's.

#include "CradleweeKit.hpp"
#include "Step_Cradlewee.hpp"

#include "episode/kit/MoodLadder.hpp"
#include "episode/kit/SingleWishLevel.hpp"

#include <string>
#include <vector>

namespace cw::cradlewee {

// What a level gives of its heroine beyond the kit's LevelConstants.
struct FrameRow {
    std::vector<std::string> places; // the heroine's clip at place 1, 2 ...
    MoodLadder ladder;               // a step each impatience period; When::Held rules apply under hintFlag
    MoodLadder jump;                 // a step at a wrong drop; any rule that applies costs the bar
    int period = 80;                 // impatience period
    int motherDelay = -1;            // the mother's bubble request; -1: the level has none
    bool motherAsks = false;         // the mother an asker without a request: the level opens her bubble
    bool actHintRestarts = false;    // the heroine's bubble opening restarts the impatience count
    bool dropRestartsLate = false;   // a wrong drop restarts the count only when hintFlag is clear
    std::vector<LoopGuard> sweep;    // the heroine's loop sounds, stopped unless her label keeps them
    std::vector<LoopGuard> whileCarried; // stopped every frame while her own copy is carried
};

// A talk clip inside a pose, played again from its start label until it has played often enough.
struct TalkLoop {
    std::string pose, poseLabel; // the pose and the label it stands on while it talks
    std::string talk;            // the talk clip, by dotted path
    std::string start = "talkStart", end = "talkEnd";
    int plays = 2;
};

class CradleweeLevel : public SingleWishLevel<Step_Cradlewee> {
public:
    CradleweeLevel(LevelConstants constants, const FrameRow& row);
    ~CradleweeLevel() override;

    Asker& nuvi() { return asker("H"); }
    int loopCnt = 0; // shared by the level's timers, talk loops and gesture counts

    // The heroine's bubble has opened on the wish; the mother's, where she is an asker.
    virtual void actHint() {}
    virtual void actHintM() {}

protected:
    void wishOpened(Asker& asker) override;

    // A drop whose reaction releases the copy among its own steps: the row keeps the copy for the
    // reaction. A zone row that stays on for the scene's next drops says so itself.
    void addSceneDrop(DropRule rule);

    // The level's waits, counted by the kit after the happy pause, in the order made, and not in the
    // frame the level is won. A scene timer counts in loopCnt each frame it runs.
    FrameTimer& sceneTimer(std::string name, int length, FrameTimer::Action done);
    // A talk loop: each frame `pose` stands on `poseLabel` and its talk clip on `end` counts one play in
    // loopCnt; the talk goes back to `start` until `plays` are counted, then `done` runs.
    FrameTimer& talkTimer(std::string name, const TalkLoop& talk, FrameTimer::Action done);
    // A wait the level decides in `check` each frame until it stops the timer; it counts in no shared
    // count (its talk loops count their plays in loopCnt themselves).
    FrameTimer& sceneWait(std::string name, FrameTimer::Action check);
};

} // namespace cw::cradlewee
