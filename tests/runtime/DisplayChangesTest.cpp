// Every change that can show in a drawing marks a display change; writes and moves that change nothing
// mark none, so a renderer can skip a frame that would look the same.

#include "RuntimeFixture.hpp"

#include "runtime/Bitmap.hpp"
#include "runtime/DisplayChanges.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/TextField.hpp"
#include "runtime/Tween.hpp"

namespace rt::test {
namespace {

// The fixture puts a stopped clip, two empty sprites and a text on the stage, and compares a
// global change counter around one action at a time.
class DisplayChanges : public RuntimeTest {
protected:
    MovieClipPtr clip;
    std::shared_ptr<TextField> text = std::make_shared<TextField>();
    std::shared_ptr<Sprite> a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>();
    // The pixels are never put on the stage here, so writing them has to mark a change with
    // nothing displaying them.
    std::shared_ptr<BitmapData> pixels = std::make_shared<BitmapData>(2, 2);
    void SetUp() override {
        RuntimeTest::SetUp();
        // "Pose" shows one look on frames 1 and 2 and another from 3; "Counter" writes its frame.
        symbol("Pose", 4).box({0, 0, 10, 10}).frameBox(3, 4, {0, 0, 20, 20}).stopped();
        symbol("Counter", 2).box({0, 0, 10, 10}).stopped();
        // Both frames share one box, so the caption alone tells frame 1 from frame 2.
        library->symbols["Counter"].look.caption = "{frame}";
        ready();
        clip = attach("Pose");
        for (auto& s : {a, b})
            stage().addChild(s);
        // Added last, the text holds the top index, which both child-moving rows rely on.
        stage().addChild(text);
    }
    // The counter covers every object, so whatever the action touches counts as well. Only a
    // difference is reported, not how many changes were marked.
    bool marks(const std::function<void()>& change) {
        const std::uint64_t before = displayChanges();
        change();
        return displayChanges() != before;
    }
};

TEST_F(DisplayChanges, WhatCanShowMarksAChange) {
    // Rows run in order on the same objects, and each must alter what the earlier ones left. The
    // frame row, for instance, needs the clip still on frame 1 or 2 to reach the other look at 3.
    const std::pair<const char*, std::function<void()>> rows[] = {
        {"x", [&] { clip->x = 5; }},
        {"y moved on", [&] { clip->y += 2; }},
        {"a mirrored scale", [&] { clip->scaleX *= -1; }},
        {"rotation", [&] { clip->rotation = 30; }},
        {"alpha", [&] { clip->alpha -= 0.5; }},
        {"hidden", [&] { clip->visible = false; }},
        {"a glow", [&] { clip->filters = {GlowFilter{}}; }},
        {"a clip rectangle",
         [&] {
             clip->scrollRect = Rect{0, 0, 4, 4};
         }},
        {"a text", [&] { text->text = "12"; }},
        {"a text's colour",
         [&] {
             text->textColor = Color{255, 0, 0, 255};
         }},
        {"a child added", [&] { a->addChild(std::make_shared<Sprite>()); }},
        {"a child removed", [&] { stage().removeChild(b.get()); }},
        {"a child moved", [&] { stage().setChildIndex(text.get(), 0); }},
        {"a frame with another look", [&] { clip->gotoAndStop(3); }},
        {"a frame shown in the caption", [&] { attach("Counter")->gotoAndStop(2); }},
        {"pixels written", [&] { pixels->pixels()[0] = 0xff00ff00u; }},
        {"a tween's step", [&] { ticks(1); }},
    };
    // Created ahead of the loop, so the last row measures the step and not the creation. The clips
    // are stopped, which leaves the tween as the thing that moves in that tick.
    auto tween = Tween::create(clip, &DisplayObject::y, Easing::None, 0, 100, 2, false);
    for (const auto& [what, change] : rows)
        EXPECT_TRUE(marks(change)) << what;
}

TEST_F(DisplayChanges, WhatChangesNothingMarksNothing) {
    // These writes put the objects in the state that the rows then ask for again; without them the
    // first rows would be real changes. Frame 3 is chosen because frame 4 shares its look.
    clip->x = 5;
    text->text = "12";
    clip->gotoAndStop(3);
    // The repeated text comes in a fresh string, so equality has to go by content. The const view
    // selects the reading form of pixels(), unlike the writing row of the test above.
    const std::pair<const char*, std::function<void()>> rows[] = {
        {"the same x again", [&] { clip->x = 5; }},
        {"the same text again", [&] { text->text = std::string("12"); }},
        {"a move to where it stands", [&] { stage().setChildIndex(text.get(), stage().numChildren() - 1); }},
        {"a frame with the same look", [&] { clip->gotoAndStop(4); }},
        {"pixels only read", [&] { (void)std::as_const(*pixels).pixels()[0]; }},
        {"a tick with nothing playing", [&] { ticks(1); }},
    };
    // A failed row is reported by its name and the remaining rows still run.
    for (const auto& [what, change] : rows)
        EXPECT_FALSE(marks(change)) << what;
}

} // namespace
} // namespace rt::test
