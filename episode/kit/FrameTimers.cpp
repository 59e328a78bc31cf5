/*
 * Counts frames for a list of timers and runs their actions from inside the count. A pass over the
 * list picks the running timers of one step, early or late, and ticks them in turn. Within a tick
 * the waiting tests come first, then the count, the steps on the way and last the end.
 */
#include "episode/kit/FrameTimers.hpp"

#include "runtime/Diagnostics.hpp"

namespace cw {

FrameTimer::FrameTimer(std::string name, int length, Action done)
    : name_(std::move(name)), length_(length), done_(std::move(done)) {}

FrameTimer& FrameTimer::countingIn(int& shared) {
    count_ = &shared;
    return *this;
}

FrameTimer& FrameTimer::exactly() {
    exact_ = true;
    return *this;
}

FrameTimer& FrameTimer::keepsCount() {
    keepsCount_ = true;
    return *this;
}

FrameTimer& FrameTimer::lengthFrom(std::function<int()> length) {
    lengthNow_ = std::move(length);
    return *this;
}

FrameTimer& FrameTimer::late() {
    late_ = true;
    return *this;
}

FrameTimer& FrameTimer::countsWhile(Test test) {
    countsWhile_.push_back(std::move(test));
    return *this;
}

FrameTimer& FrameTimer::endsWhen(Test test) {
    endsWhen_ = std::move(test);
    return *this;
}

FrameTimer& FrameTimer::every(Action step) {
    every_ = std::move(step);
    return *this;
}

FrameTimer& FrameTimer::at(int frame, Action step) {
    steps_.emplace_back(frame, std::move(step));
    return *this;
}

void FrameTimer::tick() {
    if (!running_) return;
    for (const auto& counts : countsWhile_)
        if (!counts()) return;
    // The new count is held in n, so a step that resets a shared count does not change this
    // frame's end check. A timer of length 20 started from 0 ends on its 20th counted frame.
    const int n = ++*count_;
    for (const auto& [frame, step] : steps_)
        if (n == frame && step) step();
    if (every_ && running_) every_();
    if (!running_) return; // a step stopped it
    const int length = lengthNow_ ? lengthNow_() : length_;
    // With length 3 and a shared count already at 5, the next tick makes 6: a plain timer ends, an
    // exact one runs on unless the count is set back and lands on 3.
    if (exact_ ? n != length : n < length) return;
    if (endsWhen_ && !endsWhen_()) return;
    running_ = false;
    if (!keepsCount_) *count_ = 0;
    if (done_) done_();
}

FrameTimer& FrameTimers::add(std::string name, int length, FrameTimer::Action done) {
    // The second timer is still made and counted, but find returns the first.
    if (find(name)) rt::reportProblem("frame timer \"" + name + "\" made twice");
    timers_.push_back(std::make_unique<FrameTimer>(std::move(name), length, std::move(done)));
    return *timers_.back();
}

FrameTimer* FrameTimers::find(const std::string& name) const {
    for (const auto& t : timers_)
        if (t->name() == name) return t.get();
    return nullptr;
}

void FrameTimers::tick(bool late) {
    // By index: an action may make a timer (a level that builds its timers as it goes).
    for (std::size_t i = 0; i < timers_.size(); ++i)
        if (timers_[i]->isLate() == late && timers_[i]->running()) timers_[i]->tick();
}

// Counts stay as they stand and no end action runs, so a later start goes on from there.
void FrameTimers::stopAll() {
    for (const auto& t : timers_)
        t->stop();
}

} // namespace cw
