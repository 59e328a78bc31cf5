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

} // namespace rt
