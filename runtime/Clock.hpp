#pragma once
// The one clock: frames and milliseconds. Headless runs advance exactly 40 ms a frame.

#include <cstdint>

namespace rt {

class Clock {
public:
    enum class Mode { Virtual, Real };
    static Clock& shared();

    void setMode(Mode mode);
    Mode mode() const { return mode_; }
    // Milliseconds since start: in virtual mode, the stamp of the last tick (tick k = k * 40 ms).
    double nowMs() const;
    std::uint64_t frames() const { return frames_; }
    // Called by the stage at the start of each tick.
    void beginTick();
    void reset();

private:
    Mode mode_ = Mode::Virtual;
    std::uint64_t frames_ = 0;
    double realStartMs_ = 0, realNowMs_ = 0;
};

} // namespace rt
