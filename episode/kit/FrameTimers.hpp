#pragma once
// Named frame timers: a level makes each of its timers once (a name, a length in frames, what happens
// when it runs out), starts and stops them by name, and the kit counts every running timer once a frame,
// in the order they were made, just before the level's own per-frame step (a late timer: just before
// the bubble form's late step, after the happy pause). A timer that runs out stops and sets its count
// back to 0 before its action runs, so the action may start it again.
//
// A timer counts in its own count, or in a count it shares with others: the loop counters (loopCnt,
// loopCntH ...) that several poses' clips count their passes in and the level resets. A shared count
// goes on from wherever the clips and the level left it, which is why a timer may ask to run out only
// when the count lands exactly on its length (a count already past it then never runs the timer out).
//
// A timer may also wait on the scene: it counts only on frames a test holds (the plays of a talk while
// its pose stands on its end label), or, having counted to its length, runs out on the first frame
// another test holds (at least 20 frames, then the heroine back at her place). A wait with several
// outcomes runs until the level stops it and decides each frame in its step, reading the count.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace cw {

class FrameTimer {
public:
    using Action = std::function<void()>;
    using Test = std::function<bool()>;
    static constexpr int UNTIL_STOPPED = 1 << 30; // a length no count reaches: the level stops the timer

    FrameTimer(std::string name, int length, Action done);

    const std::string& name() const { return name_; }
    // Settings, chained where the timer is made.
    FrameTimer& countingIn(int& shared);                 // counts in a shared count instead of its own
    FrameTimer& exactly();                               // runs out only when the count lands on its length
    FrameTimer& keepsCount();                            // leaves the count as it stands when it runs out
    FrameTimer& lengthFrom(std::function<int()> length); // a length the level decides each frame
    FrameTimer& at(int frame, Action step);              // a step on the way, when the count lands on `frame`
    FrameTimer& late();                                  // counted in the late step of the frame
    FrameTimer& countsWhile(Test test); // counts only on frames the test holds (every test given must)
    FrameTimer& endsWhen(Test test);    // once at its length, runs out on the first frame the test holds
    FrameTimer& every(Action step);     // a step each frame it counts, after the count, before the end
    bool isLate() const { return late_; }

    void start() { running_ = true; }
    void restart() { // from a count of 0
        *count_ = 0;
        running_ = true;
    }
    void stop() { running_ = false; }
    bool running() const { return running_; }
    int count() const { return *count_; }
    // One frame: counts on while running; the steps whose frame the count lands on, then the end.
    void tick();

private:
    std::string name_;
    int length_;
    std::function<int()> lengthNow_;
    Action done_;
    std::vector<std::pair<int, Action>> steps_;
    std::vector<Test> countsWhile_;
    Test endsWhen_;
    Action every_;
    int own_ = 0;
    int* count_ = &own_;
    bool running_ = false;
    bool exact_ = false;
    bool keepsCount_ = false;
    bool late_ = false;
};

// A level's hold on one of its timers, kept in a member under the timer's name (washSettles,
// bottleWarms ...): it reads true while the timer runs. A hold on no timer reads false and starts nothing.
class TimerHold {
public:
    TimerHold() = default;
    TimerHold(FrameTimer& timer) : timer_(&timer) {} // NOLINT: made from the kit's addTimer
    void start() {
        if (timer_) timer_->start();
    }
    void restart() {
        if (timer_) timer_->restart();
    }
    void stop() {
        if (timer_) timer_->stop();
    }
    bool running() const { return timer_ && timer_->running(); }
    operator bool() const { return running(); } // NOLINT: reads as the flag it replaces

private:
    FrameTimer* timer_ = nullptr;
};

class FrameTimers {
public:
    // A new timer, stopped; a name made twice is a fault of the level (the later one is reported).
    FrameTimer& add(std::string name, int length, FrameTimer::Action done);
    // Null when the level made no timer of that name.
    FrameTimer* find(const std::string& name) const;
    void tick(bool late = false); // the timers of that step
    void stopAll();

private:
    std::vector<std::unique_ptr<FrameTimer>> timers_; // stable addresses: levels keep references
};

} // namespace cw
