#pragma once
// An object with children, bottom to top, plus name lookups that report what they cannot find.

#include "runtime/InteractiveObject.hpp"

#include <memory>
#include <string>
#include <vector>

namespace rt {

class DisplayObjectContainer : public InteractiveObject {
public:
    bool mouseChildren = true; // off: the container takes taps on any part as a whole

    DisplayObject* addChild(DisplayObjectPtr child);
    DisplayObject* addChildAt(DisplayObjectPtr child, int index);
    // Removing never destroys an object that code still holds.
    DisplayObjectPtr removeChild(DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    DisplayObjectPtr childPtrAt(int index) const;
    int getChildIndex(const DisplayObject* child) const; // -1 when not a child
    void setChildIndex(DisplayObject* child, int index);
    bool contains(const DisplayObject* descendant) const; // itself or any descendant

    // Plain lookup: the first child with that instance name, or null. Never reports.
    DisplayObject* getChildByName(const std::string& name) const;
    // Dotted path lookups ("crib.crib1.rufo"), looked up afresh each time. A missing name is reported with
    // this object's path and the name; the strict typed forms then return a detached stand-in instead of
    // null, so a missing piece of art never crashes the game.
    DisplayObject* find(const std::string& dottedPath) const;        // null when missing, no report
    DisplayObject& child(const std::string& dottedPath) const;       // reports when missing
    MovieClip& mc(const std::string& dottedPath) const;              // reports when missing or not a clip
    TextField& tf(const std::string& dottedPath) const;              // reports when missing or not a text field
    DisplayObjectPtr childPtr(const std::string& dottedPath) const;  // null when missing, reports

    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    Rect getBounds(const DisplayObject* space = nullptr) const override;
    DisplayObjectContainer* asContainer() override { return this; }

protected:
    void onAttachChanged(bool attached) override;
    // Timeline children are inserted by placement depth; code-added children go on top.
    void insertChildRaw(DisplayObjectPtr child, int index);

private:
    std::vector<DisplayObjectPtr> children_;
};

} // namespace rt
