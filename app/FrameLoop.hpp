#pragma once
// The frame cycle of the front ends: a gap (platform deliveries, then each source's events, then the
// gap's end), a tick of the stage, then the after-tick work (render, present, shots, pacing).

#include "app/GapSource.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace rt {
class NativeApp;
}

namespace app {

struct LoopEnd {
    enum class Why { SourceDone, ExitRequested, FrameLimit, Stopped };
    Why why = Why::SourceDone;
    int exitCode = 0;         // the app's own code when it asked to exit
    int signal = 0;           // what stopped the loop (StopSignals.hpp)
    std::uint64_t frames = 0; // ticks run
};

class FrameLoop {
public:
    explicit FrameLoop(std::optional<std::uint64_t> maxFrames = {}) : maxFrames_(maxFrames) {}

    // Runs at the start of every gap, before the sources: dialog answers, load completions.
    void addPlatformDelivery(std::function<void()> deliver) { deliveries_.push_back(std::move(deliver)); }
    void addSource(GapSource& source) { sources_.push_back(&source); }
    // Runs at the end of every gap, after the sources, when a tick follows.
    void setGapEnd(std::function<void()> gapEnd) { gapEnd_ = std::move(gapEnd); }
    void setBeforeTick(std::function<void()> beforeTick) { beforeTick_ = std::move(beforeTick); }
    void setAfterTick(std::function<void()> afterTick) { afterTick_ = std::move(afterTick); }
    // Asked when the app requests exit; returning true absorbs the request and the loop goes on.
    void setExitFilter(std::function<bool()> filter) { exitFilter_ = std::move(filter); }

    LoopEnd run();
    std::uint64_t frames() const { return frames_; }

private:
    // A stop signal or the app's exit request ends the loop; false when neither came.
    bool ended(rt::NativeApp& native, LoopEnd& end);

    std::optional<std::uint64_t> maxFrames_;
    std::vector<std::function<void()>> deliveries_;
    std::vector<GapSource*> sources_;
    std::function<void()> gapEnd_, beforeTick_, afterTick_;
    std::function<bool()> exitFilter_;
    std::uint64_t frames_ = 0;
};

} // namespace app
