#pragma once
// A container that can follow the pointer and show a hand cursor.

#include "runtime/DisplayObjectContainer.hpp"

namespace rt {

class Sprite : public DisplayObjectContainer {
public:
    bool buttonMode = false;
    bool useHandCursor = true;

    // One object at a time follows the pointer; lockCenter puts its origin on the pointer at once.
    void startDrag(bool lockCenter = false);
    void stopDrag();
};

} // namespace rt
