#pragma once
// Pointer input of the stage: the target under the pointer, down, up and click, over, out and rolls,
// and the one object that follows the pointer.

#include "runtime/Geometry.hpp"

#include <cstdint>
#include <memory>

namespace rt {

class DisplayObject;
class EventDispatcher;
class Sprite;
class Stage;

class PointerInput {
public:
    explicit PointerInput(Stage& stage) : stage_(stage) {}

    // Each records the position, moves the followed object, finds the target, sends over and out when the
    // target changed, then the event itself.
    void down(double x, double y);
    void up(double x, double y);
    void move(double x, double y);

    Point position() const { return position_; }
    bool isDown() const { return down_; }
    // The innermost object that takes input at a stage point; the stage when there is none.
    DisplayObject* targetAt(Point stagePoint) const;

    Sprite* dragged() const;
    void setDragged(Sprite* sprite, bool lockCenter);

private:
    Stage& stage_;
    // The last target found and what it was found for: the same point, with nothing changed that can
    // show and no input switch changed since, finds the same target.
    struct Found {
        Point at;
        std::uint64_t displayChanges = 0, inputChanges = 0;
        DisplayObject* target = nullptr;
    };
    mutable Found found_;
    Point position_;
    bool down_ = false;
    std::weak_ptr<EventDispatcher> over_, pressed_, dragged_;
    Point dragOffset_;

    void follow();
    std::shared_ptr<DisplayObject> locate(double x, double y);
    void hover(const std::shared_ptr<DisplayObject>& target);
    void send(DisplayObject& target, const char* type, bool bubbles);
};

} // namespace rt
