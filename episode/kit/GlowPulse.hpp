#pragma once
// The pulsing glow that marks what a bubble-form level wants used next (a tool icon among shuffled
// ones): still frames, then a pulse whose outer glow swells and fades again, with a cue on the pulse's
// second frame, over and over while it is on. Switched off it takes its filter away but keeps its
// counters, so that a glow switched on again (on the next icon) resumes where the last pulse stood.

#include "runtime/DisplayObject.hpp"

#include <functional>
#include <memory>
#include <string>

namespace cw {

struct GlowPulse {
    // Settings a level may change.
    int timeToBlink = 14;          // frames of one pulse
    int stillFrames = 20;          // frames of rest before each pulse
    std::string cue = "highlight"; // played once per pulse
    rt::Color color{0, 255, 255, 255};

    // State.
    bool isGlow = false;
    int canPlaySound = 0; // counts the still frames
    int glowCnt = 0;      // the pulse's frame
    int glowCntI = 0;     // the glow's size: up for half the pulse, then down
    std::shared_ptr<rt::DisplayObject> target{}; // the object that glows (mc11)

    void activate(std::shared_ptr<rt::DisplayObject> on);
    void deactivate();
    // One frame of pacing while on; `playCue` gets the cue word on the pulse's second frame.
    void step(const std::function<void(const std::string&)>& playCue);

private:
    void setGlow(const std::function<void(const std::string&)>& playCue);
};

} // namespace cw
