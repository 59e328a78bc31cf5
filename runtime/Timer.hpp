#pragma once
// A timer with a delay and a repeat count, dispatching timer and timerComplete in the time phase.

#include "runtime/EventDispatcher.hpp"

#include <memory>

namespace rt {

class Timer : public EventDispatcher {
public:
    static std::shared_ptr<Timer> create(double delayMs, int repeatCount = 0);
    Timer(double delayMs, int repeatCount);
    ~Timer() override;

    double delay;
    int repeatCount;
    int currentCount() const { return count_; }
    bool running() const { return running_; }
    void start();
    void stop();
    void reset();
    void step(); // called by the stage's time phase

private:
    bool running_ = false;
    int count_ = 0;
    double lastMs_ = 0;
};

} // namespace rt
