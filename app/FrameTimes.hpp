#pragma once
// How long each frame's tick and paint took, for `--paint` runs: the median, the 99th percentile and
// the worst frame, first frames included. The gaps between frames (module loads, looks prepared for a
// screen built there, the player's moves) are timed apart: the worst of them is reported on its own.

#include <cstdint>
#include <string>
#include <vector>

namespace app {

class FrameTimes {
public:
    // `rasters` made and glow `halos` composed inside the frame: what made the worst one slow.
    void add(std::uint64_t frame, double seconds, int rasters = 0, int halos = 0);
    // The gap before `frame`.
    void addGap(std::uint64_t frame, double seconds);
    // The paint of a frame that changed nothing (the renderer found that out and painted nothing).
    void addUnchanged(double seconds) { unchanged_.push_back(seconds); }
    // "painted 4992 frames: tick plus paint median 0.31 ms, 99th percentile 2.10 ms, worst 7.95 ms (frame 12:
    // 3 rasters made, 0 halos composed);
    // between frames (module loads, looks prepared ahead, shots saved, the player's moves) worst 9.10 ms
    // (before frame 30); 4100 frames changed nothing, their paint median 1.2 µs"
    std::string report() const;

private:
    std::vector<double> seconds_, unchanged_;
    double worst_ = 0, worstGap_ = 0;
    std::uint64_t worstFrame_ = 0, worstGapFrame_ = 0;
    int worstRasters_ = 0, worstHalos_ = 0;
};

} // namespace app
