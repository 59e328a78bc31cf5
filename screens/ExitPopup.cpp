/*
 * Plays the entrance of the quit question and unlocks its buttons at the end. The ExitEntry step
 * of the row's init list reaches enter() through runOwn(); when the panel's drop finishes,
 * exitComplete() sets the field that the button lists require first.
 */
#include "screens/ExitPopup.hpp"

#include "runtime/Tween.hpp"

namespace cw {

ExitPopup::ExitPopup(const EpisodeScreens& episode, EpisodeStatics& statics)
    : EpisodeScreen(episode, episode.exit, statics) {}

ExitPopup::~ExitPopup() = default;

bool ExitPopup::runOwn(const Step& step) {
    if (step.op != Op::ExitEntry) return false;
    enter();
    return true;
}

void ExitPopup::exitComplete() {
    var("canClick") = 1;
}

void ExitPopup::enter() {
    rt::DisplayObjectPtr patch = childPtr("blackPatch");
    rt::DisplayObjectPtr panel = childPtr("exitpopup");
    // Both clips are needed. Without either one no tween starts, and `canClick` keeps its value.
    if (!patch || !panel) return;
    patch->alpha = 0;
    panel->x = PANEL_X;
    panel->y = PANEL_START_Y;
    using rt::Easing;
    using rt::Tween;
    auto drop = Tween::create(panel, &rt::DisplayObject::y, Easing::BackOut, PANEL_START_Y, PANEL_Y,
                              PANEL_SECONDS, true);
    // The callback holds a bare `this`, so the listener names the popup as owner, through a weak
    // pointer that doesn't keep it alive.
    rt::ListenerOptions whileAlive;
    whileAlive.owner = weak_from_this();
    whileAlive.hasOwner = true;
    drop->addEventListener(
        rt::EventType::MOTION_FINISH, [this](rt::Event&) { exitComplete(); }, whileAlive);
    // The member holds shared references to the running tweens after enter() returns. The patch
    // takes 0.2 s and the panel 0.6 s, so the dimming is complete before the buttons answer.
    tweens_ = {
        drop,
        Tween::create(panel, &rt::DisplayObject::x, Easing::BackOut, panel->x, PANEL_X, PANEL_SECONDS, true),
        Tween::create(patch, &rt::DisplayObject::x, Easing::BackOut, patch->x, PATCH_X, PATCH_SECONDS, true),
        Tween::create(patch, &rt::DisplayObject::y, Easing::BackOut, patch->y, PATCH_Y, PATCH_SECONDS, true),
        Tween::create(patch, &rt::DisplayObject::alpha, Easing::BackOut, 0, PATCH_ALPHA, PATCH_SECONDS,
                      true)};
}

} // namespace cw
