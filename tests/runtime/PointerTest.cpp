// Pointer input: targets and the input flags, bubbling, click, over and out, following the pointer.

#include "RuntimeFixture.hpp"

#include "runtime/TextField.hpp"

namespace rt::test {
namespace {

// Each test builds a small tree under the stage, feeds pointer calls to the stage, and compares
// either the name of the object hit or the log that record fills. Objects are told apart by name
// alone, so names within one test must differ.
class Pointer : public RuntimeTest {
protected:
    // A clip drawing the box (0, 0, w, h) at (x, y) in `parent`.
    MovieClip& box(DisplayObjectContainer& parent, const std::string& name, double x, double y, double w,
                   double h) {
        // The symbol is named after the size cut to whole numbers, so two 100 by 100 boxes share
        // Box100x100. Clips are made straight from the library, which is why these tests never
        // register it with ready().
        const std::string sym = "Box" + std::to_string(int(w)) + "x" + std::to_string(int(h));
        if (!library->symbol(sym)) symbol(sym, 1).box({0, 0, w, h});
        auto clip = createClip<MovieClip>(sym, library);
        clip->name = name;
        clip->x = x;
        clip->y = y;
        parent.addChild(clip);
        // The parent's child list keeps the clip alive once the local pointer is gone. A test that
        // removes the box and still uses this reference must hold a shared pointer first.
        return *clip;
    }
    Sprite& group(DisplayObjectContainer& parent, const std::string& name) {
        auto s = std::make_shared<Sprite>();
        s->name = name;
        parent.addChild(s);
        return *s;
    }
    void record(DisplayObject& o, const std::string& type) {
        // An entry reads type:target@listener, so "mouseDown:A@L" means A took the press and L
        // heard it. The listener keeps a reference to the object, which must therefore outlive the
        // dispatches.
        o.addEventListener(type, [this, &o](Event& e) {
            auto* target = static_cast<DisplayObject*>(e.target());
            log.push_back(e.type() + ":" + target->name + "@" + o.name);
        });
    }
    // A point that no other object covers gives the stage itself, so the result has a name there
    // too.
    std::string target(double x, double y) { return stage().hitTarget(x, y)->name; }
};

TEST_F(Pointer, ChildrenInputOffMakesTheContainerTheTarget) {
    Sprite& level = group(stage(), "L");
    MovieClip& a = box(level, "A", 0, 0, 10, 10);
    // a2 covers 100 to 150 on both axes, outside A's own box. A press at (120, 120) can name A
    // only because the child's hit is credited to its container.
    box(a, "a2", 100, 100, 50, 50);
    a.mouseChildren = false;
    DisplayObject* currentSeenByL = nullptr;
    level.addEventListener(EventType::MOUSE_DOWN, [&](Event& e) {
        currentSeenByL = static_cast<DisplayObject*>(e.currentTarget());
    });
    for (DisplayObject* o : {static_cast<DisplayObject*>(&a), static_cast<DisplayObject*>(&level),
                             static_cast<DisplayObject*>(&stage())})
        record(*o, EventType::MOUSE_DOWN);
    stage().pointerDown(120, 120);
    EXPECT_EQ(joined(log), "mouseDown:A@A mouseDown:A@L mouseDown:A@stage");
    EXPECT_EQ(currentSeenByL, &level);
    a.mouseChildren = true;
    EXPECT_EQ(target(120, 120), "a2");
}

TEST_F(Pointer, SelfInputOffPassesThrough) {
    Sprite& level = group(stage(), "L");
    box(level, "P", 0, 0, 100, 100);
    MovieClip& u = box(level, "U", 0, 0, 100, 100);
    u.mouseEnabled = false;
    // b covers x 200 to 250, clear of the other boxes, so (225, 25) shows that a holder with its
    // own input off still lets its children be hit.
    box(u, "b", 200, 0, 50, 50);
    // H lies on top with both flags off, so a point at (50, 50) has to pass through it before U or
    // P can be found.
    MovieClip& h = box(level, "H", 0, 0, 100, 100);
    h.mouseEnabled = false;
    h.mouseChildren = false;
    EXPECT_EQ(target(50, 50), "P");
    EXPECT_EQ(target(225, 25), "b");
    u.mouseEnabled = true;
    EXPECT_EQ(target(50, 50), "U");
    u.mouseEnabled = h.mouseEnabled; // a switch copied from another one is seen as well
    EXPECT_EQ(target(50, 50), "P");
}

// Hidden objects yield nothing, transparent zones still take taps; the bounds test ignores both.
TEST_F(Pointer, TransparentVersusHiddenAndBoundsTests) {
    Sprite& level = group(stage(), "L");
    box(level, "P", 0, 0, 100, 100);
    symbol("Zone", 1).box({0, 0, 100, 100}, false);
    auto z = createClip<MovieClip>("Zone", library);
    z->name = "Z";
    level.addChild(z);
    EXPECT_EQ(target(50, 50), "Z");
    z->visible = false;
    EXPECT_EQ(target(50, 50), "P");
    EXPECT_TRUE(z->hitTestPoint(50, 50));
    z->visible = true;
    z->mouseEnabled = false;
    EXPECT_EQ(target(50, 50), "P");
    EXPECT_TRUE(z->hitTestPoint(50, 50));
    // The box now spans x from -500 to -400, so the bounds test misses as well.
    z->x = -500;
    EXPECT_FALSE(z->hitTestPoint(50, 50));

    // A text field is a target; alpha 0 does not matter.
    auto label = std::make_shared<TextField>();
    label->name = "label";
    label->alpha = 0;
    label->x = 300;
    level.addChild(label);
    EXPECT_EQ(target(310, 10), "label");
    EXPECT_EQ(target(700, 400), "stage");
}

TEST_F(Pointer, ScrollRectClipsTheSearch) {
    Sprite& level = group(stage(), "L");
    MovieClip& clipped = box(level, "clipped", 0, 0, 200, 200);
    // The window leaves 50 by 50 of a 200 by 200 box: (150, 150) is inside the box but outside the
    // window, so the search falls through to the stage.
    clipped.scrollRect = Rect{0, 0, 50, 50};
    EXPECT_EQ(target(25, 25), "clipped");
    EXPECT_EQ(target(150, 150), "stage");
    EXPECT_FALSE(clipped.hitTestPoint(150, 150, true));
}

// Click needs the up on the object that took the down, still attached.
TEST_F(Pointer, ClickNeedsTheSameObject) {
    Sprite& level = group(stage(), "L");
    MovieClip& a = box(level, "A", 0, 0, 100, 100);
    box(level, "B", 200, 0, 100, 100);
    // Only L records, so each event that bubbles up from A or B gives one entry.
    for (auto* type : {EventType::MOUSE_DOWN, EventType::MOUSE_UP, EventType::CLICK})
        record(level, type);
    stage().pointerDown(50, 50);
    stage().pointerUp(50, 50);
    EXPECT_EQ(joined(log), "mouseDown:A@L mouseUp:A@L click:A@L");
    log.clear();
    // Pressed on A and released on B: the up goes to B, and neither object gets a click.
    stage().pointerDown(50, 50);
    stage().pointerMove(250, 50);
    stage().pointerUp(250, 50);
    EXPECT_EQ(joined(log), "mouseDown:A@L mouseUp:B@L");
    log.clear();
    // Removing A drops its parent's hold on it, while the listener and the reference still name
    // it. This pointer keeps it alive until the test ends.
    auto held = a.shared();
    a.addEventListener(EventType::MOUSE_DOWN, [&](Event&) { level.removeChild(&a); });
    stage().pointerDown(50, 50);
    stage().pointerUp(50, 50);
    EXPECT_EQ(joined(log), "mouseDown:A@L"); // the path was fixed at the down; the up lands on the stage
}

TEST_F(Pointer, MoveOverAndOut) {
    Sprite& level = group(stage(), "L");
    box(level, "X", 0, 0, 100, 100);
    MovieClip& next = box(level, "btnNext", 200, 0, 100, 100);
    box(level, "Y", 400, 0, 100, 100);
    for (auto* type : {EventType::MOUSE_OVER, EventType::MOUSE_OUT, EventType::MOUSE_MOVE})
        record(level, type);
    int hoverSounds = 0;
    bool latch = false;
    next.addEventListener(EventType::MOUSE_OVER, [&](Event&) {
        // The latch counts an entry only once until an out clears it, so a repeated over while the
        // pointer stays inside would not add a sound.
        if (!std::exchange(latch, true)) ++hoverSounds;
    });
    next.addEventListener(EventType::MOUSE_OUT, [&](Event&) { latch = false; });
    bool rolledOver = false;
    next.addEventListener(EventType::ROLL_OVER, [&](Event&) { rolledOver = true; });
    // Puts the pointer over X first, so the next move has an object to leave.
    stage().pointerMove(50, 50);
    log.clear();
    stage().pointerMove(250, 50);
    EXPECT_EQ(joined(log), "mouseOut:X@L mouseOver:btnNext@L mouseMove:btnNext@L");
    EXPECT_TRUE(rolledOver);
    log.clear();
    stage().pointerMove(260, 50);
    stage().pointerMove(270, 50);
    EXPECT_EQ(joined(log), "mouseMove:btnNext@L mouseMove:btnNext@L");
    EXPECT_EQ(hoverSounds, 1);
    log.clear();
    stage().pointerMove(450, 50);
    EXPECT_EQ(joined(log), "mouseOut:btnNext@L mouseOver:Y@L mouseMove:Y@L");

    bool downSeen = false;
    MouseEvent* seen = nullptr;
    level.addEventListener(EventType::MOUSE_MOVE, [&](Event& e) {
        seen = static_cast<MouseEvent*>(&e);
        downSeen = seen->buttonDown;
        // Local coordinates belong to the target, not to the listening L: Y stands at x 400, so
        // 460 becomes 60.
        EXPECT_DOUBLE_EQ(seen->localX, 60);
        EXPECT_DOUBLE_EQ(seen->localY, 50);
    });
    stage().pointerDown(460, 50);
    stage().pointerMove(460, 50);
    EXPECT_TRUE(downSeen);
}

// Roll events go to each object entered or left, not to the common ancestors, and do not bubble.
TEST_F(Pointer, RollOverAndOutAlongTheChains) {
    Sprite& level = group(stage(), "L");
    Sprite& left = group(level, "left");
    box(left, "l1", 0, 0, 100, 100);
    Sprite& right = group(level, "right");
    box(right, "r1", 200, 0, 100, 100);
    // L is recorded although no entry of it is expected: the pointer stays within it while
    // crossing from left to right.
    for (DisplayObject* o : std::initializer_list<DisplayObject*>{&level, &left, &right, left.getChildAt(0),
                                                                  right.getChildAt(0)}) {
        record(*o, EventType::ROLL_OVER);
        record(*o, EventType::ROLL_OUT);
    }
    stage().pointerMove(50, 50);
    log.clear();
    stage().pointerMove(250, 50);
    // Outs run from the innermost object outwards, overs from the outermost inwards.
    EXPECT_EQ(joined(log), "rollOut:l1@l1 rollOut:left@left rollOver:right@right rollOver:r1@r1");
}

TEST_F(Pointer, FollowThePointer) {
    Sprite& level = group(stage(), "L");
    MovieClip& d = box(level, "D", -300, 0, 40, 40);
    // With both flags off the dragged clip does not catch the pointer it sits under, so the press
    // below reaches the stage.
    d.mouseEnabled = false;
    d.mouseChildren = false;
    stage().pointerMove(200, 150);
    d.startDrag(true);
    EXPECT_EQ(d.x, 200);
    EXPECT_EQ(d.y, 150);
    // A position set by code survives ticks: the clip is moved by pointer input, not by time
    // passing.
    d.x = 396, d.y = 340;
    ticks(3);
    EXPECT_EQ(d.x, 396);
    EXPECT_EQ(d.y, 340);
    Point atMove, atDown;
    DisplayObject* pressed = nullptr;
    // The handlers read the clip's position during dispatch, which proves it has been moved before
    // the event goes out.
    stage().addEventListener(EventType::MOUSE_MOVE, [&](Event&) { atMove = {d.x, d.y}; });
    stage().addEventListener(EventType::MOUSE_DOWN, [&](Event& e) {
        atDown = {d.x, d.y};
        pressed = static_cast<DisplayObject*>(e.target());
    });
    stage().pointerMove(250, 160);
    EXPECT_EQ(atMove, (Point{250, 160}));
    // A press at a new place moves the dragged clip too, without a move in between.
    stage().pointerDown(300, 200);
    EXPECT_EQ(atDown, (Point{300, 200}));
    EXPECT_EQ(pressed, &stage());
    EXPECT_EQ(stage().dragged(), &d);
    d.stopDrag();
    stage().pointerMove(10, 10);
    EXPECT_EQ(d.x, 300);
    EXPECT_EQ(d.y, 200);
    EXPECT_EQ(stage().dragged(), nullptr);
}

// Without the lock the object keeps its offset from the pointer; a parent's transform is respected.
TEST_F(Pointer, FollowKeepsTheOffsetInTheParentsSpace) {
    Sprite& level = group(stage(), "L");
    level.x = 100;
    // A stage point maps to ((x - 100) / 2, y / 2) in the level. D starts 10 short of the pointer
    // on both axes, so a pointer at (30, 30) puts it at (20, 20); adding the raw stage distance of
    // 20 would give 30.
    level.scaleX = level.scaleY = 2;
    MovieClip& d = box(level, "D", 10, 10, 10, 10);
    stage().pointerMove(140, 40); // (20, 20) in the level
    d.startDrag(false);
    stage().pointerMove(160, 60); // (30, 30)
    EXPECT_EQ(d.x, 20);
    EXPECT_EQ(d.y, 20);
}

} // namespace
} // namespace rt::test
