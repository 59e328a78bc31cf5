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

class GlowPulse {
public:
    void activate(std::shared_ptr<rt::DisplayObject> on);
    void deactivate();
    // Moves the glow onto `on` without switching it on or clearing the last one's filters (a tool that
    // comes to the pointer by itself glows where it was once the glow is on).
    void moveTo(std::shared_ptr<rt::DisplayObject> on) { target_ = std::move(on); }
    // One frame of pacing while on; `playCue` gets the cue word on the pulse's second frame.
    void step(const std::function<void(const std::string&)>& playCue);
    // The rest counted out: the next step begins a pulse.
    void restOver() {
        canPlaySound = stillFrames;
        glowCnt = glowCntI = 0;
    }

    bool isGlow() const { return isGlow_; }
    const std::shared_ptr<rt::DisplayObject>& target() const { return target_; }

private:
    void setGlow(const std::function<void(const std::string&)>& playCue);

    static constexpr int timeToBlink = 14;          // frames of one pulse
    static constexpr int stillFrames = 20;          // frames of rest before each pulse
    static constexpr const char* cue = "highlight"; // played once per pulse
    static constexpr rt::Color color{0, 255, 255, 255};

    bool isGlow_ = false;
    int canPlaySound = 0;                         // counts the still frames
    int glowCnt = 0;                              // the pulse's frame
    int glowCntI = 0;                             // the glow's size: up for half the pulse, then down
    std::shared_ptr<rt::DisplayObject> target_{}; // the object that glows (mc11)
};

} // namespace cw
