/*
 * Turns one input record into a short text and into a call on the runtime. Pointer kinds reach the
 * current stage with their coordinates; the back key and the life-cycle kinds reach the shared
 * native application, and their x and y play no part.
 */
#include "app/InputEvent.hpp"

#include "runtime/Event.hpp"
#include "runtime/Stage.hpp"
#include "runtime/services/NativeApp.hpp"

#include <cstdio>

namespace app {

std::string InputEvent::describe() const {
    char where[48];
    // snprintf stops at the buffer's size, so a huge coordinate cuts the text short instead of
    // running over. Coordinates are rounded to whole units: 12.6 and 7.2 become " 13 7".
    std::snprintf(where, sizeof where, " %.0f %.0f", x, y);
    switch (kind) {
    case Kind::PointerDown:
        return std::string("down") + where;
    case Kind::PointerUp:
        return std::string("up") + where;
    case Kind::PointerMove:
        return std::string("move") + where;
    case Kind::BackKey:
        return "key back";
    case Kind::Deactivate:
        return "deactivate";
    case Kind::Activate:
        return "activate";
    }
    // Only a value outside the enumeration gets here, as each enumerator returns above.
    return "?";
}

void deliver(const InputEvent& event) {
    rt::Stage& stage = rt::Stage::current();
    rt::NativeApp& native = rt::NativeApp::shared();
    switch (event.kind) {
    case InputEvent::Kind::PointerDown:
        stage.pointerDown(event.x, event.y);
        break;
    case InputEvent::Kind::PointerUp:
        stage.pointerUp(event.x, event.y);
        break;
    case InputEvent::Kind::PointerMove:
        stage.pointerMove(event.x, event.y);
        break;
    case InputEvent::Kind::BackKey:
        native.deliverKey(rt::Keys::BACK);
        break;
    case InputEvent::Kind::Deactivate:
        native.deliverDeactivate();
        break;
    case InputEvent::Kind::Activate:
        native.deliverActivate();
        break;
    }
}

} // namespace app
