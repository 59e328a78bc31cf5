#include "runtime/Clock.hpp"

#include <chrono>

namespace rt {

namespace {
double monotonicMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

Clock& Clock::shared() {
    static auto* clock = new Clock;
    return *clock;
}

void Clock::setMode(Mode mode) {
    if (mode == mode_) return;
    // The stamp goes on from where it stands, so nothing sees time jump back.
    if (mode == Mode::Real) {
        realNowMs_ = nowMs();
        realStartMs_ = monotonicMs() - realNowMs_;
    }
    mode_ = mode;
}

double Clock::nowMs() const {
    return mode_ == Mode::Virtual ? static_cast<double>(frames_) * FRAME_MS : realNowMs_;
}

void Clock::beginTick() {
    ++frames_;
    if (mode_ == Mode::Real) realNowMs_ = monotonicMs() - realStartMs_;
}

void Clock::reset() {
    frames_ = 0;
    realNowMs_ = 0;
    realStartMs_ = monotonicMs();
}

} // namespace rt
