/*
 * Carries what a handler needs to know about one occurrence, and carries back its wish to stop or
 * cancel it. The dispatcher sets target, current object and phase through setDispatchState as it
 * moves along, handlers set the flags, and the dispatcher reads those between listeners. One event
 * object is shared by the listeners it reaches, so a flag set by one is seen by the next.
 */
#pragma once
// Events: a type string, a target and a phase, dispatched along the display list or to one dispatcher.

#include <memory>
#include <string>

namespace rt {

class EventDispatcher;

namespace EventType {
// Types are compared by content as strings, so these constants are a convenience and other strings
// work as types too.
inline constexpr const char* ENTER_FRAME = "enterFrame";
inline constexpr const char* ADDED_TO_STAGE = "addedToStage";
inline constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr const char* MOUSE_DOWN = "mouseDown";
inline constexpr const char* MOUSE_UP = "mouseUp";
inline constexpr const char* CLICK = "click";
inline constexpr const char* MOUSE_MOVE = "mouseMove";
inline constexpr const char* MOUSE_OVER = "mouseOver";
inline constexpr const char* MOUSE_OUT = "mouseOut";
inline constexpr const char* ROLL_OVER = "rollOver";
inline constexpr const char* ROLL_OUT = "rollOut";
inline constexpr const char* KEY_DOWN = "keyDown";
inline constexpr const char* KEY_UP = "keyUp";
inline constexpr const char* ACTIVATE = "activate";
inline constexpr const char* DEACTIVATE = "deactivate";
inline constexpr const char* COMPLETE = "complete";
inline constexpr const char* IO_ERROR = "ioError";
inline constexpr const char* TIMER = "timer";
inline constexpr const char* TIMER_COMPLETE = "timerComplete";
inline constexpr const char* MOTION_FINISH = "motionFinish";
inline constexpr const char* MOTION_CHANGE = "motionChange";
} // namespace EventType

// None holds before a dispatch and again after it.
enum class EventPhase { None, Capturing, AtTarget, Bubbling };

class Event {
public:
    explicit Event(std::string type, bool bubbles = false) : type_(std::move(type)), bubbles_(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    EventPhase phase() const { return phase_; }
    // The object the event is about; kept alive for the whole dispatch.
    EventDispatcher* target() const { return target_.get(); }
    // Not owning, and null outside a dispatch; a handler that needs the object later should hold
    // targetPtr instead.
    EventDispatcher* currentTarget() const { return currentTarget_; }
    const std::shared_ptr<EventDispatcher>& targetPtr() const { return target_; }

    void stopPropagation() { stopped_ = true; }
    // Sets both flags, so code that tests only propagationStopped also stops. With stopPropagation
    // alone, the remaining listeners of the same object and phase still run.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    bool propagationStopped() const { return stopped_; }
    bool immediatePropagationStopped() const { return stoppedNow_; }

    // Cancellable defaults (the back key's exit, an orientation change).
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    // Set by the dispatcher only.
    void setDispatchState(std::shared_ptr<EventDispatcher> target, EventDispatcher* current,
                          EventPhase phase) {
        // A null target means "keep the present one", which lets the dispatcher change the current
        // object and phase on each step without losing the target.
        if (target) target_ = std::move(target);
        currentTarget_ = current;
        phase_ = phase;
    }

private:
    std::string type_;
    bool bubbles_;
    EventPhase phase_ = EventPhase::None;
    std::shared_ptr<EventDispatcher> target_;
    EventDispatcher* currentTarget_ = nullptr;
    // Nothing here clears these flags, so an event dispatched a second time starts with whatever
    // the first dispatch left.
    bool stopped_ = false, stoppedNow_ = false, defaultPrevented_ = false;
};

class MouseEvent : public Event {
public:
    MouseEvent(std::string type, bool bubbles, double stageX, double stageY, bool buttonDown)
        : Event(std::move(type), bubbles), stageX(stageX), stageY(stageY), buttonDown(buttonDown) {}
    double stageX, stageY;
    // The constructor does not take these; they stay 0 until someone who knows the target writes
    // them.
    double localX = 0, localY = 0; // in the target's space
    bool buttonDown;
};

// Key codes the game cares about.
namespace Keys {
inline constexpr int BACK = 0x01000016;
inline constexpr int ESCAPE = 27;
inline constexpr int BACKSPACE = 8;
} // namespace Keys

class KeyboardEvent : public Event {
public:
    // Key events always bubble, unlike the other kinds, where the caller chooses.
    KeyboardEvent(std::string type, int keyCode) : Event(std::move(type), true), keyCode(keyCode) {}
    int keyCode;
};

} // namespace rt
