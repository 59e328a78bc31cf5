/*
 * Works every answer out from the clock reading taken at construction, so no tick has to advance a
 * sound; stop() freezes the elapsed time.
 */
#include "runtime/services/Playback.hpp"

#include "runtime/Clock.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

Playback::Playback(double durationMs, double startMs, int loops)
    : durationMs_(std::isfinite(durationMs) ? std::max(0.0, durationMs) : 0.0),
      startMs_(std::isfinite(startMs) ? std::clamp(startMs, 0.0, durationMs_) : 0.0), passes_(passes(loops)),
      startedAtMs_(Clock::shared().nowMs()) {}

double Playback::elapsedMs() const {
    return stopped_ ? stoppedAfterMs_ : Clock::shared().nowMs() - startedAtMs_;
}

void Playback::stop() {
    if (stopped_) return;
    // Read before the flag is set: afterwards elapsedMs() returns the stored value, still 0.
    stoppedAfterMs_ = elapsedMs();
    stopped_ = true;
}

double Playback::position() const {
    double e = elapsedMs();
    if (e <= 0) return startMs_;
    if (e >= totalMs()) return durationMs_;
    // A 1000 ms sound from 200 has 800 ms passes: 900 elapsed reads 300, 800 reads 1000.
    double into = std::fmod(e, durationMs_ - startMs_);
    return into == 0 ? durationMs_ : startMs_ + into;
}

} // namespace rt
