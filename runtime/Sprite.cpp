/*
 * Leaves dragging to the current stage; stopDrag() does not end another sprite's drag.
 */
#include "runtime/Sprite.hpp"

#include "runtime/Stage.hpp"

namespace rt {

void Sprite::startDrag(bool lockCenter) {
    Stage::current().setDragged(this, lockCenter);
}

void Sprite::stopDrag() {
    Stage& stage = Stage::current();
    if (stage.dragged() == this) stage.setDragged(nullptr, false);
}

} // namespace rt
