#pragma once
// The level's head-up controls: whether the level-up popup is up and which of its buttons has acted
// (each acts once), whether the win pose shows (the hint form's pause and picks refuse then), and
// whether the pointer rests on a hover button. The kit runs the buttons' taps through it.

namespace cw {

class HeadUpControls {
public:
    // The level-up popup.
    void popupUp(bool up) { popupUp_ = up; }
    bool popupShown() const { return popupUp_; }
    // True the first time a popup button acts, false every time after.
    bool useButton();
    bool buttonUsed() const { return buttonUsed_; }

    // The hint form's win pose.
    void winPose(bool shows) { winPose_ = shows; }
    bool winPoseShown() const { return winPose_; }

    // The hover button under the pointer.
    void hoverOn() { onButton_ = true; }
    void hoverOff() { onButton_ = false; }
    bool hovering() const { return onButton_; }

private:
    bool popupUp_ = false;
    bool buttonUsed_ = false;
    bool winPose_ = false;
    bool onButton_ = false;
};

} // namespace cw
