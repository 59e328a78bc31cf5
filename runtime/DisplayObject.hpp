#pragma once
// The base of everything on the display list: transform, visibility, input flags, bounds and hit tests.

#include "runtime/EventDispatcher.hpp"
#include "runtime/Geometry.hpp"
#include "runtime/library/Symbol.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class DisplayObjectContainer;
class Stage;
class MovieClip;
class TextField;

struct GlowFilter {
    Color color{255, 255, 0, 255};
    double alpha = 1, blurX = 6, blurY = 6, strength = 2;
};

using DisplayObjectPtr = std::shared_ptr<class DisplayObject>;

class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    // Plain properties; game code sets them directly, tweens drive the numeric ones.
    std::string name;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    std::vector<GlowFilter> filters;
    std::optional<Rect> scrollRect; // clips drawing and hit tests to this local rectangle

    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const; // the stage this object is attached to, or null
    bool attached() const { return stage() != nullptr; }
    // Dotted path from the stage (or the topmost ancestor) for messages: "stage.Cookaroo.step.bubbleH".
    std::string path() const;

    Matrix localMatrix() const { return Matrix::fromProperties(x, y, scaleX, scaleY, rotation); }
    Matrix concatenatedMatrix() const; // local to stage
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // Own drawing box in local space (empty when the object draws nothing).
    virtual Rect ownBounds() const { return {}; }
    // Union of the own box and the descendants' bounds, in `space`'s coordinates (null: the stage's).
    virtual Rect getBounds(const DisplayObject* space = nullptr) const;
    double width() const;  // of the bounds in the parent's space
    double height() const;

    // Stage-coordinate point test: shapeFlag false uses bounds, true uses hit shapes.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;
    // Whether a stage point lies on this object's own hit shape (not its children's).
    virtual bool ownShapeContains(Point stagePoint) const;

    bool effectivelyVisible() const; // this and every ancestor visible

    virtual MovieClip* asMovieClip() { return nullptr; }
    virtual TextField* asTextField() { return nullptr; }
    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    const DisplayObjectContainer* asContainer() const { return const_cast<DisplayObject*>(this)->asContainer(); }

    // Walks the display list: capture from the stage down, the target, then bubbling up.
    bool dispatchEvent(Event& event) override;

    DisplayObjectPtr shared() { return std::static_pointer_cast<DisplayObject>(shared_from_this()); }

protected:
    friend class DisplayObjectContainer;
    virtual void onAttachChanged(bool attached);

private:
    DisplayObjectContainer* parent_ = nullptr;
};

} // namespace rt
