#pragma once
// Where a started sound stands, from the clock: shared by every audio layer so that all of them agree on
// repeat counts, start offsets, positions and when a sound has run out.

namespace rt {

class Playback {
public:
    // Starts now. loops is the platform's repeat count: 0 or 1 plays once, n > 1 plays n times. Every
    // pass runs from startMs to the end of the sound.
    Playback(double durationMs, double startMs, int loops);

    static int passes(int loops) { return loops > 1 ? loops : 1; }
    double startMs() const { return startMs_; }
    double totalMs() const { return (durationMs_ - startMs_) * passes_; }

    double elapsedMs() const;
    // startMs at the start, the end of the sound once run out, frozen when stopped. At a pass boundary it
    // reads the end of the pass just played, so a sound that has been running never reads its start
    // position again (callers take "position 0" to mean "just started").
    double position() const;
    bool ranOut() const { return elapsedMs() >= totalMs(); }
    bool stopped() const { return stopped_; }
    bool sounding() const { return !stopped_ && !ranOut(); }
    void stop();

private:
    double durationMs_, startMs_;
    int passes_;
    double startedAtMs_;
    bool stopped_ = false;
    double stoppedAfterMs_ = 0;
};

} // namespace rt
