#pragma once
// One input or life-cycle event as the front ends deliver it in a gap: from the window, a script, the
// monkey or the automatic player. All of them go through deliver(), the one input path.

#include <string>

namespace app {

struct InputEvent {
    enum class Kind { PointerDown, PointerUp, PointerMove, BackKey, Deactivate, Activate };
    Kind kind = Kind::PointerMove;
    double x = 0, y = 0; // stage units, for pointer events

    static InputEvent down(double x, double y) { return {Kind::PointerDown, x, y}; }
    static InputEvent up(double x, double y) { return {Kind::PointerUp, x, y}; }
    static InputEvent move(double x, double y) { return {Kind::PointerMove, x, y}; }
    static InputEvent back() { return {Kind::BackKey}; }
    static InputEvent deactivate() { return {Kind::Deactivate}; }
    static InputEvent activate() { return {Kind::Activate}; }

    std::string describe() const;
};

// Hands the event to the stage or the native application; it is handled to its end before this returns.
void deliver(const InputEvent& event);

} // namespace app
