#pragma once
// The native application: life-cycle and back-key events (dispatched to its listeners in registration
// order), keep-awake, exit, screen and device queries. The back key's default (exit) can be cancelled.

#include "runtime/EventDispatcher.hpp"
#include "runtime/services/OrientationEvent.hpp"

#include <string>

namespace rt {

class NativeApp : public EventDispatcher {
public:
    static NativeApp& shared();

    // Front ends call these between ticks.
    void deliverActivate();
    void deliverDeactivate();
    // Dispatches keyDown; unless a listener prevented the default, the back key exits.
    void deliverKey(int keyCode);
    // An orientation change the listeners may cancel (an OrientationEvent); true when it goes ahead.
    bool deliverOrientationChange(const std::string& orientation);
    std::string orientation = Orientation::DEFAULT; // the device orientation now

    bool keepAwake = false;
    void exit(int code = 0);
    bool exitRequested() const { return exitRequested_; }
    // Withdraws a pending exit request (the monkey plays on after a quit).
    void cancelExit() { exitRequested_ = false, exitCode_ = 0; }
    int exitCode() const { return exitCode_; }

    int screenWidth = 800, screenHeight = 480;
    std::string os = "Linux";
    std::string cpu = "x86";

    void reset(); // tests only

private:
    bool exitRequested_ = false;
    int exitCode_ = 0;
};

} // namespace rt
