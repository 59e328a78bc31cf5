#pragma once
// A timer with a delay and a repeat count, dispatching timer and timerComplete in the time phase.

#include "runtime/EventDispatcher.hpp"

#include <memory>

namespace rt {

class Timer : public EventDispatcher {
public:
    static std::shared_ptr<Timer> create(double delayMs, int repeatCount = 0);
    // repeatCount 0 repeats for ever. While it runs the runtime holds it.
    Timer(double delayMs, int repeatCount);
    ~Timer() override;

    double delay;
    int repeatCount;
    int currentCount() const { return count_; }
    bool running() const { return running_; }
    void start();
    void stop();
    void reset(); // stops and sets the count back to 0
    // Called by the stage's time phase: one timer event per delay that has passed since the last one.
    void step();
    // Every running timer, in creation order; and dropping them all (the stage's reset).
    static void stepAll();
    static void clearAll();

private:
    bool running_ = false;
    int count_ = 0;
    double lastMs_ = 0;
    std::uint64_t serial_;
};

} // namespace rt
