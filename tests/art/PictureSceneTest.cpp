// The stage as the picture player reads it, on small built stages where what is drawn and what the engine
// holds disagree: the engine's drag object, a button flag, which clip holds which, a picture's own origin.
// The player goes by what is drawn, so each scene is read right; a player that read the engine's state
// again would read it wrong.

#include "PictureScene.hpp"
#include "BuiltStage.hpp"
#include "Characters.hpp"
#include "StageReading.hpp"

#include "runtime/Sprite.hpp"
#include "runtime/Stage.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace cwtest {
namespace {

// Toys, a bottle, a lamp 200 px tall, the bar's way back, and an opaque balloon 160 by 100 whose tail
// points 90 px down.
const std::string kPictures = R"(
  "bear": {"look": {"emoji": "🧸", "box": [60, 60]}},
  "ball": {"look": {"emoji": "⚽", "box": [60, 60]}},
  "bottle": {"look": {"emoji": "🍼", "box": [50, 50]}},
  "lamp": {"look": {"emoji": "💡", "box": [0, 0, 60, 200]}},
  "back": {"look": {"emoji": "🔙", "box": [0, 0, 60, 80]}},
  "balloon": {"look": {"shape": "ellipse", "fill": "#ffffff", "stroke": "#333333", "box": [160, 100],
              "tail": [0, 90]}},
)";

constexpr rt::Point kProbe{6, 5}; // the player's small move before it reads the stage

// The player's view of a built stage: where its pointer is, and its hand as it knows it.
class Reader {
public:
    explicit Reader(rt::Point pointer) : pointer_(pointer) { cursor_.moved(pointer); }

    // The pointer goes to `p` (a tap there, say).
    void moveTo(rt::Point p) {
        pointer_ = p;
        cursor_.moved(p);
    }

    // The stage read after the hand moves by the probe; `follower`, if any, is moved with it, as the
    // engine moves a copy carried or the hand cursor.
    Scene read(rt::DisplayObject* follower = nullptr) {
        const std::vector<Drawn> before = drawnNow();
        moveTo({pointer_.x + kProbe.x, pointer_.y + kProbe.y});
        if (follower) {
            follower->x += kProbe.x;
            follower->y += kProbe.y;
        }
        const std::vector<Drawn> now = drawnNow();
        const std::vector<bool> follows = following(before, now, kProbe);
        cursor_.watch(now, follows);
        return readScene(now, follows, cursor_);
    }

private:
    rt::Point pointer_;
    Cursor cursor_;
};

bool seen(const Scene& s, const std::string& glyph) {
    return std::any_of(s.things.begin(), s.things.end(),
                       [&](const Thing& t) { return has(t.glyphs, glyph); });
}

TEST(PictureScene, ACopyCarriedIsWhatFollowsThePointerNotTheEnginesDragObject) {
    // The engine drags the bear, yet the bear stays drawn where it is; the bottle follows the pointer.
    const BuiltStage stage(kPictures + R"("scene": {"children": [["bear", "bear", 600, 300],
                                                                  ["bottle", "bottle", 200, 300]]})");
    ASSERT_TRUE(stage.built());
    rt::Stage::current().setDragged(dynamic_cast<rt::Sprite*>(stage.find("bear")), false);
    Reader reader({200, 300});
    const Scene s = reader.read(stage.find("bottle"));
    EXPECT_TRUE(s.carrying);
    EXPECT_EQ(s.carried, Glyphs{"🍼"});
    EXPECT_TRUE(seen(s, "🧸")) << "the bear is drawn on the stage, not carried";
}

TEST(PictureScene, TheTopBarIsToldByPlaceNotByAButtonFlag) {
    // A lamp hanging from the top into the play and a ball below, both flagged as buttons; a back arrow
    // in the bar with no flag.
    const BuiltStage stage(kPictures + R"("scene": {"children": [["lamp", "lamp", 300, 10],
                                                                  ["ball", "ball", 500, 300],
                                                                  ["back", "back", 740, 10]]})");
    ASSERT_TRUE(stage.built());
    for (const char* button : {"lamp", "ball"})
        dynamic_cast<rt::Sprite&>(*stage.find(button)).buttonMode = true;
    Reader reader({100, 400});
    const Scene s = reader.read();
    EXPECT_TRUE(seen(s, "💡")) << "a lamp hanging into the play is a thing to act on";
    EXPECT_TRUE(seen(s, "⚽"));
    EXPECT_FALSE(seen(s, "🔙")) << "the bar's way back is the screen's";
}

TEST(PictureScene, ABubblesPictureIsWhatIsDrawnOnItsBalloonNotWhatItsClipHolds) {
    // The bubble's clip holds the bottle on the balloon and a ball drawn far from it; a bear of the scene
    // is drawn on the balloon after it.
    const BuiltStage stage(kPictures +
                           R"("bubble": {"children": [["balloon", "balloon"], ["wish", "bottle", -30, 0],
                                                                   ["far", "ball", 400, 250]]},
                                           "scene": {"children": [["bubble", "bubble", 200, 150],
                                                                  ["bear", "bear", 240, 150]]})");
    ASSERT_TRUE(stage.built());
    Reader reader({100, 400});
    const Scene s = reader.read();
    ASSERT_EQ(s.bubbles.size(), 1u);
    EXPECT_EQ(s.bubbles[0].wish, (Glyphs{"🍼", "🧸"}));
    EXPECT_TRUE(seen(s, "⚽")) << "the ball is drawn on the stage, far from the bubble that holds it";
    EXPECT_FALSE(seen(s, "🧸"));
}

TEST(PictureScene, AnOpaqueBalloonHidesWhatItCovers) {
    // A bear under the balloon, a ball beside it.
    const BuiltStage stage(kPictures +
                           R"("bubble": {"children": [["balloon", "balloon"], ["wish", "bottle"]]},
                                           "scene": {"children": [["bear", "bear", 250, 150],
                                                                  ["ball", "ball", 500, 150],
                                                                  ["bubble", "bubble", 250, 150]]})");
    ASSERT_TRUE(stage.built());
    Reader reader({100, 400});
    const Scene s = reader.read();
    ASSERT_EQ(s.bubbles.size(), 1u);
    EXPECT_EQ(s.bubbles[0].wish, Glyphs{"🍼"});
    EXPECT_FALSE(seen(s, "🧸")) << "the bear lies under the balloon";
    EXPECT_TRUE(seen(s, "⚽"));
}

TEST(PictureScene, ThePlayersOwnHandIsToldByWhereItIsDrawn) {
    // A hint finger whose origin lies at the pointer, drawn far from it; the hand cursor drawn beside the
    // pointer, its origin far off at the stage's corner.
    const BuiltStage stage(kPictures + R"("hint": {"look": {"emoji": "👆", "box": [200, 150, 44, 44]}},
                                           "cursor": {"look": {"emoji": "👈", "box": [412, 274, 34, 34]}},
                                           "scene": {"children": [["hint", "hint", 100, 100],
                                                                  ["cursor", "cursor", 0, 0]]})");
    ASSERT_TRUE(stage.built());
    Reader reader({400, 300});
    const Scene first = reader.read(stage.find("cursor"));
    EXPECT_FALSE(first.carrying) << "the hand that follows the pointer is the player's own";
    // The hint finger points up from its tip, drawn at 300..344, 250..294.
    ASSERT_TRUE(first.finger);
    EXPECT_NEAR(first.finger->x, 322, 4);
    EXPECT_LT(first.finger->y, 250);
    // The pointer taps at the hint's origin, and the cursor waits where it was.
    reader.moveTo({100, 100});
    const Scene then = reader.read();
    ASSERT_TRUE(then.finger) << "a hint whose origin lies where the pointer tapped is still a hint";
    EXPECT_NEAR(then.finger->x, 322, 4) << "the waiting cursor is not taken for the hint";
    EXPECT_FALSE(then.carrying);
}

// One rule for a finger's tip, which every art check and the player use: the middle of the side its glyph
// points to, as drawn, a mirrored look pointing the other way.
struct TipCase {
    const char* glyph;
    int scaleX, scaleY;
    std::optional<rt::Point> side; // from the ink's middle; none for a hand that does not point
};

TEST(FingerTip, IsWhereTheDrawnGlyphPoints) {
    const TipCase cases[] = {
        {"👆", 1, 1, rt::Point{0, -1}},      {"☝", 1, 1, rt::Point{0, -1}},
        {"☝️", 1, 1, rt::Point{0, -1}}, {"👇", 1, 1, rt::Point{0, 1}},
        {"👉", 1, 1, rt::Point{1, 0}},       {"👈", 1, 1, rt::Point{-1, 0}},
        {"👉", -1, 1, rt::Point{-1, 0}},     {"👈", -1, 1, rt::Point{1, 0}},
        {"👆", 1, -1, rt::Point{0, 1}},      {"👇🏽", 1, 1, rt::Point{0, 1}},
        {"🤚", 1, 1, std::nullopt},       {"👉👉", 1, 1, std::nullopt},
    };
    for (const TipCase& c : cases) {
        const BuiltStage stage(
            R"("finger": {"look": {"emoji": ")" + std::string(c.glyph) +
            R"(", "box": [60, 60]}}, "scene": {"children": [["f", "finger", 400, 240, {"scaleX": )" +
            std::to_string(c.scaleX) + R"(, "scaleY": )" + std::to_string(c.scaleY) + "}]]}");
        ASSERT_TRUE(stage.built());
        const StageReading r = readStage(rt::Stage::current());
        const auto finger = std::find_if(r.seen.begin(), r.seen.end(),
                                         [](const Seen& s) { return s.kind == Seen::Kind::Picture; });
        ASSERT_NE(finger, r.seen.end()) << c.glyph;
        const std::optional<rt::Point> tip = tipOf(*finger);
        ASSERT_EQ(tip.has_value(), c.side.has_value()) << c.glyph << " drawn " << c.scaleX << "," << c.scaleY;
        if (!tip) continue;
        const rt::Rect ink = inkOf(*finger);
        EXPECT_NEAR(tip->x, 400 + c.side->x * ink.width / 2, 0.5)
            << c.glyph << " drawn " << c.scaleX << "," << c.scaleY;
        EXPECT_NEAR(tip->y, 240 + c.side->y * ink.height / 2, 0.5)
            << c.glyph << " drawn " << c.scaleX << "," << c.scaleY;
    }
}

} // namespace
} // namespace cwtest
