#pragma once
// The base of everything on the display list: transform, visibility, input flags, bounds and hit tests.

#include "runtime/DisplayChanges.hpp"
#include "runtime/EventDispatcher.hpp"
#include "runtime/Fwd.hpp"
#include "runtime/Geometry.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

struct GlowFilter {
    Color color{255, 255, 0, 255};
    double alpha = 1, blurX = 6, blurY = 6, strength = 2;
    bool operator==(const GlowFilter&) const = default;
};

class DisplayObject : public EventDispatcher {
public:
    DisplayObject(); // named "instance" plus a serial number until someone names it
    ~DisplayObject() override;

    // Plain properties; game code sets them directly, tweens drive the numeric ones. Those that show
    // in the drawing mark a display change when they change (runtime/DisplayChanges.hpp).
    std::string name;
    Drawn<double> x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    Drawn<bool> visible = true;
    Drawn<std::vector<GlowFilter>> filters;
    // Clips drawing, bounds and hit tests to this rectangle of the local space (it does not scroll).
    Drawn<std::optional<Rect>> scrollRect;

    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const; // the stage this object is attached to, or null
    bool attached() const { return stage() != nullptr; }
    // Dotted path from the stage (or the topmost ancestor) for messages: "stage.Sample.step.bubbleH".
    std::string path() const;

    Matrix localMatrix() const { return Matrix::fromProperties(x, y, scaleX, scaleY, rotation); }
    Matrix concatenatedMatrix() const; // local to stage (to the topmost ancestor when detached)
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // The pointer's position in this object's space.
    double mouseX() const;
    double mouseY() const;

    // Own drawing box in local space (empty when the object draws nothing).
    virtual Rect ownBounds() const { return {}; }
    // Union of the own box and the descendants' bounds, in `space`'s coordinates (null: the stage's);
    // visibility, opacity and input flags do not matter, a clip rectangle does.
    Rect getBounds(const DisplayObject* space = nullptr) const;
    // The same, with `toSpace` mapping this object's local space to the asked one.
    Rect boundsIn(const Matrix& toSpace) const;
    double width() const; // of the bounds in the parent's space
    double height() const;

    // Stage-coordinate point test: shapeFlag false uses bounds, true uses hit shapes (visibility ignored).
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;
    // Whether a stage point lies on this object's own hit shape (not its children's).
    bool ownShapeContains(Point stagePoint) const { return ownShapeContainsLocal(globalToLocal(stagePoint)); }
    // The same for a point in local space; by default the own drawing box.
    virtual bool ownShapeContainsLocal(Point local) const { return ownBounds().contains(local.x, local.y); }
    // Whether a local point lies on the hit shape of this object or a descendant, within clip rectangles;
    // `visibleOnly` leaves out hidden objects and their subtrees.
    bool shapeContainsLocal(Point local, bool visibleOnly) const;

    bool effectivelyVisible() const; // this and every ancestor visible

    // What kind of object this is, asked on every walk of the display list: a plain read of what the
    // clip and container constructors noted (and their destructors take back, as a virtual call would).
    MovieClip* asMovieClip() { return asClip_; }
    virtual TextField* asTextField() { return nullptr; }
    DisplayObjectContainer* asContainer() { return asContainer_; }
    const DisplayObjectContainer* asContainer() const { return asContainer_; }
    // Whether the object can be a pointer target at all (text fields, sprites, clips; not bitmaps).
    virtual bool interactive() const { return false; }
    bool isStage() const { return isStage_; }

    // Walks the display list: capture from the stage down, the target, then bubbling up. The path is fixed
    // when the dispatch starts and every object on it is kept alive to its end.
    bool dispatchEvent(Event& event) override;

    DisplayObjectPtr shared() { return std::static_pointer_cast<DisplayObject>(shared_from_this()); }

    // Tests start numbering unnamed instances from 1 again.
    static void resetInstanceSerial();

protected:
    friend class DisplayObjectContainer;
    friend class Timeline;
    // Attachment to the stage changed: sends addedToStage or removedFromStage to this object.
    virtual void onAttachChanged(bool attached);
    // Bounds without this object's clip rectangle: the own box, and containers add their children.
    virtual Rect contentBoundsIn(const Matrix& toSpace) const { return toSpace.apply(ownBounds()); }
    bool isStage_ = false;
    MovieClip* asClip_ = nullptr;
    DisplayObjectContainer* asContainer_ = nullptr;

private:
    DisplayObjectContainer* parent_ = nullptr;
    const Placement* placement_ = nullptr; // the timeline placement this instance stands for, while placed
};

} // namespace rt
