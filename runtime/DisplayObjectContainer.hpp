#pragma once
// An object with children, bottom to top, plus name lookups that report what they cannot find.

#include "runtime/InteractiveObject.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class DisplayObjectContainer : public InteractiveObject {
public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    InputFlag mouseChildren = true; // off: the container takes taps on any part as a whole

    // Adding a child of another container moves it here; adding one's own child moves it to `index`.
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
    DisplayObject* getChildByName(std::string_view name) const;
    // Dotted path lookups ("crib.crib1.rufo"). A path found is kept and answers again at once while
    // every child list on its way stays as it was and each object on it keeps its name; any change to
    // one of those lists makes the next lookup walk afresh. A missing name is reported with this
    // object's path and the name; the strict typed forms then return a detached stand-in instead of
    // null, so a missing piece of art never crashes the game.
    DisplayObject* find(std::string_view dottedPath) const;       // null when missing, no report
    DisplayObject& child(std::string_view dottedPath) const;      // reports when missing
    MovieClip& mc(std::string_view dottedPath) const;             // reports when missing or not a clip
    TextField& tf(std::string_view dottedPath) const;             // reports when missing or not a text field
    DisplayObjectPtr childPtr(std::string_view dottedPath) const; // null when missing, reports

    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    // A stand-in handed out by a failed strict lookup: it answers everything quietly.
    bool isStandIn() const { return standIn_; }

protected:
    friend class Timeline;
    void onAttachChanged(bool attached) override;
    Rect contentBoundsIn(const Matrix& toSpace) const override;
    // Inserts without checks or reports (the timeline's placements, by depth).
    void insertChildRaw(DisplayObjectPtr child, int index);
    bool standIn_ = false;

private:
    struct KeptPaths;
    std::vector<DisplayObjectPtr> children_;
    std::uint64_t listVersion_ = 0; // moves on with every change of the child list
    // Clips inside, at any depth, that the advance moves (playing, more than one frame), and the last
    // advance that passed over all of them because none moved (Timeline).
    std::size_t movingInside_ = 0;
    std::uint64_t passedIn_ = 0;
    // Which children the advance must stop at (clips that move, objects that hold one), kept while the
    // list and those children stay as they were; the others only take the advance's marks, and those
    // marks are left for later (Timeline).
    struct AdvancePlan {
        std::vector<std::uint32_t> stops;
        std::uint64_t listVersion = ~std::uint64_t(0), childStates = ~std::uint64_t(0);
        std::uint64_t scannedIn = 0; // the advance whose marks on [scanFrom, scanTo) are still owed
        std::uint32_t scanFrom = 0, scanTo = 0;
    };
    AdvancePlan advancePlan_;
    // Moves on when a child starts or stops moving, or starts or stops holding a clip that moves.
    std::uint64_t childStates_ = 0;
    mutable std::unique_ptr<KeptPaths> keptPaths_;
    // The path as kept, when it still holds.
    DisplayObject* kept(std::string_view dottedPath) const;
    void keep(std::string_view dottedPath) const;
    // Walks a dotted path; on a missing step, `failedAt` and `missing` say where and what.
    DisplayObject* walk(std::string_view dottedPath, const DisplayObject** failedAt,
                        std::string_view* missing) const;
    DisplayObject* strict(std::string_view dottedPath) const;
    static MovieClip& clipStandIn();
    static TextField& textStandIn();
};

} // namespace rt
