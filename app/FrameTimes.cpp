/*
 * Collects frame durations in seconds and turns them into one line of text in milliseconds and
 * microseconds. The worst frame and worst gap are kept as they arrive, with their frame numbers;
 * medians and the percentile are worked out from the stored values when the report is asked for.
 */
#include "app/FrameTimes.hpp"

#include <algorithm>
#include <cstdio>

namespace app {

void FrameTimes::add(std::uint64_t frame, double seconds, int rasters, int halos) {
    seconds_.push_back(seconds);
    // Strictly greater, so the first of equally slow frames is the one named.
    if (seconds > worst_) worst_ = seconds, worstFrame_ = frame, worstRasters_ = rasters, worstHalos_ = halos;
}

void FrameTimes::addGap(std::uint64_t frame, double seconds) {
    if (seconds > worstGap_) worstGap_ = seconds, worstGapFrame_ = frame;
}

namespace {

// Takes a copy because nth_element reorders it. The list must not be empty; of an even count it
// gives the upper middle value, the third smallest of four.
double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace

std::string FrameTimes::report() const {
    if (seconds_.empty()) return "painted no frames";
    std::vector<double> sorted = seconds_;
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&](double q) {
        // The position is cut to a whole index: for 50 frames 0.99 gives 49.5, so index 49, the
        // slowest. The min keeps a share of 1 inside the list.
        return sorted[std::min(sorted.size() - 1, std::size_t(q * sorted.size()))];
    };
    char line[400];
    std::snprintf(
        line, sizeof line,
        "painted %zu frames: tick plus paint median %.2f ms, 99th percentile %.2f ms, worst %.2f ms "
        "(frame %llu: %d rasters made, %d halos composed); between frames (module loads, looks prepared "
        "ahead, shots saved, the player's moves) worst %.2f ms (before frame %llu)",
        sorted.size(), at(0.5) * 1e3, at(0.99) * 1e3, worst_ * 1e3,
        static_cast<unsigned long long>(worstFrame_), worstRasters_, worstHalos_, worstGap_ * 1e3,
        static_cast<unsigned long long>(worstGapFrame_));
    // Copied out before the buffer is used again for the second part.
    std::string text = line;
    if (!unchanged_.empty()) {
        std::snprintf(line, sizeof line, "; %zu frames changed nothing, their paint median %.1f µs",
                      unchanged_.size(), median(unchanged_) * 1e6);
        text += line;
    }
    return text;
}

} // namespace app
