#pragma once
// The root of the display list and the frame cycle: input between ticks, then advance, per-frame
// event, queued frame actions, timers and tweens. Rendering is the front end's, after tick().

#include "runtime/DisplayObjectContainer.hpp"

#include <memory>

namespace rt {

class Sprite;

class Stage : public DisplayObjectContainer {
public:
    static constexpr double WIDTH = 800, HEIGHT = 480;
    static constexpr int FRAME_RATE = 25;

    Stage();
    ~Stage() override;
    // The one stage of the process; created on first use.
    static Stage& current();
    static std::shared_ptr<Stage> currentPtr();
    // Tests start from a clean stage, clock, per-frame list, action queue, tweens, timers and pointer.
    // The class space is left as it is.
    static void reset();

    // One frame cycle: (1) advance the attached tree, queueing the actions reached; (2) the per-frame
    // event; (3) the queued actions; (4) timers, then tweens. The front end renders after it returns.
    void tick();
    std::uint64_t tickCount() const;

    // Input, delivered between ticks, in stage units (800 by 480).
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);
    void pointerMove(double x, double y);
    Point pointer() const;
    bool pointerIsDown() const;
    // The innermost object that takes input at a stage point (the stage itself when nothing).
    DisplayObject* hitTarget(double x, double y) const;

    // The object following the pointer, if any.
    Sprite* dragged() const;
    void setDragged(Sprite* sprite, bool lockCenter);

    DisplayObject* focus = nullptr;
    bool stageFocusRect = true;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace rt
