#pragma once
// A container that can follow the pointer and show a hand cursor.

#include "runtime/DisplayObjectContainer.hpp"

namespace rt {

class Sprite : public DisplayObjectContainer {
public:
    bool buttonMode = false;
    bool useHandCursor = true;

    // One object at a time follows the pointer (a second follow ends the first); lockCenter puts its
    // origin on the pointer at once. It then moves only at pointer events, before their listeners run.
    void startDrag(bool lockCenter = false);
    // Leaves it where it is; does nothing unless this object is the one following.
    void stopDrag();
};

} // namespace rt
