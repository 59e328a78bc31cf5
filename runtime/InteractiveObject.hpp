#pragma once
// An object that can be the target of pointer events.

#include "runtime/DisplayObject.hpp"
#include "runtime/InputFlag.hpp"

namespace rt {

class InteractiveObject : public DisplayObject {
public:
    InputFlag mouseEnabled = true; // the object itself can be a pointer target
    bool doubleClickEnabled = false;

    bool interactive() const override { return true; }
};

// The object as a possible pointer target, or null: a virtual call, where a cast would compare type names
// across the episode modules.
inline const InteractiveObject* asInteractive(const DisplayObject* o) {
    return o && o->interactive() ? static_cast<const InteractiveObject*>(o) : nullptr;
}
inline InteractiveObject* asInteractive(DisplayObject* o) {
    return o && o->interactive() ? static_cast<InteractiveObject*>(o) : nullptr;
}

} // namespace rt
