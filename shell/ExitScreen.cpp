/*
 * Plays the popup's entry with tweens held in tweens_, so that stopEntry can halt them and a new
 * enter starts from a clean set.
 */
#include "shell/ExitScreen.hpp"

namespace shell {

void ExitScreen::enter(std::function<void()> settled) {
    stopEntry();
    rt::DisplayObjectPtr patch = childPtr("blackPatch");
    rt::DisplayObjectPtr panel = childPtr("exitpopup");
    // Without both parts nothing moves and `settled` is not called.
    if (!patch || !panel) return;

    patch->alpha = 0;
    panel->x = 400;
    panel->y = -240;
    const auto tween = [this](const rt::DisplayObjectPtr& object, rt::Tween::Property property, double to,
                              double seconds) {
        // The start value is read from the object here, so the panel must already be placed: its
        // drop runs from -240 to 265.
        auto t = rt::Tween::create(object, property, rt::Easing::BackOut, object.get()->*property, to,
                                   seconds, true);
        tweens_.push_back(t);
        return t;
    };
    auto drop = tween(panel, &rt::DisplayObject::y, 265, 0.6);
    tween(patch, &rt::DisplayObject::x, 400, 0.2);
    tween(patch, &rt::DisplayObject::y, 240, 0.2);
    tween(patch, &rt::DisplayObject::alpha, 0.9, 0.2);

    rt::ListenerOptions once;
    once.owner = weak_from_this();
    once.hasOwner = true;
    // Only the panel's tween, the longest at 0.6 seconds, reports arrival.
    drop->addEventListener(
        rt::EventType::MOTION_FINISH, [settled = std::move(settled)](rt::Event&) { settled(); }, once);
}

void ExitScreen::stopEntry() {
    for (auto& t : tweens_)
        t->stop();
    tweens_.clear();
}

} // namespace shell
