/*
 * Repeats gap, tick and after-tick work until something ends the run, and reports why together
 * with the number of ticks done. Stop signals and exit requests are looked for after each delivery
 * and each source, so later steps do not run once the end is known.
 */
#include "app/FrameLoop.hpp"

#include "app/StopSignals.hpp"
#include "runtime/Stage.hpp"
#include "runtime/services/NativeApp.hpp"

namespace app {

bool FrameLoop::ended(rt::NativeApp& native, LoopEnd& end) {
    // A stop signal comes before the exit request, so the exit filter cannot absorb it.
    if (const int signal = stopSignal()) {
        end.why = LoopEnd::Why::Stopped;
        end.signal = signal;
        return true;
    }
    if (!native.exitRequested()) return false;
    if (exitFilter_ && exitFilter_()) {
        // Without this the absorbed request would be found again at the next step.
        native.cancelExit();
        return false;
    }
    end.why = LoopEnd::Why::ExitRequested;
    end.exitCode = native.exitCode();
    return true;
}

LoopEnd FrameLoop::run() {
    // A guard object, so that frameLoopEnded runs on each of the returns below.
    struct Running {
        Running() { frameLoopStarts(); }
        ~Running() { frameLoopEnded(); }
    } running;
    LoopEnd end;
    rt::Stage& stage = rt::Stage::current();
    rt::NativeApp& native = rt::NativeApp::shared(); // asked after every step of every gap
    for (;;) {
        end.frames = frames_;
        if (ended(native, end)) return end;
        for (auto& deliver : deliveries_) {
            deliver();
            if (ended(native, end)) return end;
        }
        for (GapSource* source : sources_) {
            // A source that finishes wins over an exit request made in the same gap.
            if (!source->gap()) {
                end.why = LoopEnd::Why::SourceDone;
                return end;
            }
            if (ended(native, end)) return end;
        }
        // Tested after the sources: with a limit of 3 they get a fourth gap after the third tick,
        // and can still finish the run there.
        if (maxFrames_ && frames_ >= *maxFrames_) {
            end.why = LoopEnd::Why::FrameLimit;
            return end;
        }
        if (gapEnd_) gapEnd_();
        if (beforeTick_) beforeTick_();
        stage.tick();
        ++frames_;
        if (afterTick_) afterTick_();
    }
}

} // namespace app
