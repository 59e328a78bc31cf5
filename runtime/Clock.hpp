#pragma once
// The one clock: frames and milliseconds. Headless runs advance exactly 40 ms a frame; in real mode the
// stamp is the monotonic clock read at the start of each tick. Nothing else reads the time.

#include <cstdint>

namespace rt {

class Clock {
public:
    enum class Mode { Virtual, Real };
    static constexpr double FRAME_MS = 40;
    static Clock& shared();

    void setMode(Mode mode);
    Mode mode() const { return mode_; }
    // Milliseconds since start: the stamp of the last tick (in virtual mode tick k is k * 40 ms); between
    // ticks it stays the stamp of the tick before.
    double nowMs() const;
    std::uint64_t frames() const { return frames_; }
    // Called by the stage at the start of each tick.
    void beginTick();
    void reset(); // frames and stamp back to 0; the mode stays

private:
    Mode mode_ = Mode::Virtual;
    std::uint64_t frames_ = 0;
    double realStartMs_ = 0, realNowMs_ = 0;
};

} // namespace rt
