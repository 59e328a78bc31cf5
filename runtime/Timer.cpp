/*
 * Turns the shared clock's time into timer events. Starting a timer puts it in one process-wide
 * list and stopping takes it out; stepAll() steps a snapshot of that list, so handlers may start
 * or stop timers meanwhile.
 */
#include "runtime/Timer.hpp"

#include "runtime/ActiveList.hpp"
#include "runtime/Clock.hpp"

namespace rt {

namespace {
ActiveList<Timer>& runningTimers() {
    static auto* list = new ActiveList<Timer>;
    return *list;
}
std::uint64_t nextSerial = 0;
} // namespace

std::shared_ptr<Timer> Timer::create(double delayMs, int repeatCount) {
    return std::make_shared<Timer>(delayMs, repeatCount);
}

Timer::Timer(double delayMs, int repeatCount)
    : delay(delayMs), repeatCount(repeatCount), serial_(++nextSerial) {}

Timer::~Timer() {
    runningTimers().remove(this);
}

void Timer::start() {
    if (running_) return;
    running_ = true;
    lastMs_ = Clock::shared().nowMs();
    runningTimers().add(std::static_pointer_cast<Timer>(selfPtr()), serial_);
}

void Timer::stop() {
    running_ = false;
    runningTimers().remove(this);
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::step() {
    const double now = Clock::shared().nowMs();
    // Missed delays are caught up one event each: with a delay of 30 and 100 ms passed, three
    // events fire and the last 10 ms carry over. A handler that stops the timer ends the loop.
    while (running_ && now - lastMs_ >= delay) {
        lastMs_ = delay > 0 ? lastMs_ + delay : now;
        ++count_;
        Event tick(EventType::TIMER);
        dispatchEvent(tick);
        if (repeatCount > 0 && count_ >= repeatCount) {
            // Stopped first, so a timerComplete handler can start it again.
            stop();
            Event complete(EventType::TIMER_COMPLETE);
            dispatchEvent(complete);
        }
        if (delay <= 0) break; // no delay: one event a tick
    }
}

void Timer::stepAll() {
    for (auto& timer : runningTimers().snapshot()) {
        if (timer->running()) timer->step();
    }
}

void Timer::clearAll() {
    runningTimers().clear();
}

} // namespace rt
