#include "runtime/services/NativeApp.hpp"

namespace rt {

NativeApp& NativeApp::shared() {
    // Owned by a shared pointer so that dispatch can keep the target alive; never destroyed, so that
    // listeners of other static objects may still unregister at exit.
    static auto* instance = new std::shared_ptr<NativeApp>(std::make_shared<NativeApp>());
    return **instance;
}

void NativeApp::deliverActivate() {
    Event e(EventType::ACTIVATE);
    dispatchEvent(e);
}

void NativeApp::deliverDeactivate() {
    Event e(EventType::DEACTIVATE);
    dispatchEvent(e);
}

void NativeApp::deliverKey(int keyCode) {
    KeyboardEvent e(EventType::KEY_DOWN, keyCode);
    dispatchEvent(e);
    if (keyCode == Keys::BACK && !e.isDefaultPrevented()) exit();
}

bool NativeApp::deliverOrientationChange(const std::string& after) {
    OrientationEvent e(orientation, after);
    dispatchEvent(e);
    if (e.isDefaultPrevented()) return false;
    orientation = after;
    return true;
}

void NativeApp::exit(int code) {
    // Only the first request counts: the front end ends the loop at the next gap.
    if (exitRequested_) return;
    exitRequested_ = true;
    exitCode_ = code;
}

void NativeApp::reset() {
    removeAllEventListeners();
    keepAwake = false;
    screenWidth = 800;
    screenHeight = 480;
    os = "Linux";
    cpu = "x86";
    orientation = Orientation::DEFAULT;
    exitRequested_ = false;
    exitCode_ = 0;
}

} // namespace rt
