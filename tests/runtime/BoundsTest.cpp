// Bounds in any space: own box united with the descendants', mirroring, rotation, clip rectangles.

#include "RuntimeFixture.hpp"

namespace rt::test {
namespace {

using Bounds = RuntimeTest;

// A mirrored clip still reports a box with its left edge first and a positive width: at x 400 with
// scaleX -1, local 0..100 lands on 400..300, so the box starts at 300.
TEST_F(Bounds, MirroredAndNested) {
    symbol("Drawing", 1).box({0, 0, 100, 50});
    symbol("Pair", 1).place("left", "Drawing", 1, 1).place("right", "Drawing", 1, 1, 200, 0);
    ready();
    auto mirrored = attach("Drawing");
    mirrored->x = 400;
    mirrored->scaleX = -1;
    EXPECT_EQ(mirrored->getBounds(), (Rect{300, 0, 100, 50}));
    EXPECT_TRUE(mirrored->hitTestPoint(350, 25));
    EXPECT_FALSE(mirrored->hitTestPoint(450, 25));

    auto pair = attach("Pair");
    pair->y = 100;
    // The children cover 0..100 and 200..300, and their union keeps the gap between them: 300 by
    // 50 in the clip's own space, 150 by 25 once halved.
    pair->scaleX = pair->scaleY = 0.5;
    EXPECT_EQ(pair->getBounds(), (Rect{0, 100, 150, 25}));
    EXPECT_EQ(pair->getBounds(pair.get()), (Rect{0, 0, 300, 50}));
    EXPECT_DOUBLE_EQ(pair->width(), 150);
    EXPECT_DOUBLE_EQ(pair->height(), 25);
    // Hidden or input-off children still count.
    pair->child("right").visible = false;
    // Leaving out the hidden child would give 50 here, the halved width of "left" alone.
    EXPECT_EQ(pair->getBounds().width, 150);

    auto turned = attach("Drawing");
    turned->rotation = 90;
    // A quarter turn sends (x, y) to (-y, x), so the 100 by 50 box spans -50..0 across and 0..100
    // down. The checks allow a tolerance because the sine and cosine are not exact.
    const Rect r = turned->getBounds();
    EXPECT_NEAR(r.x, -50, 1e-9);
    EXPECT_NEAR(r.width, 50, 1e-9);
    EXPECT_NEAR(r.height, 100, 1e-9);
}

// Nothing drawn and no children: empty bounds that hold no point and meet no box.
TEST_F(Bounds, EmptyBoundsHoldNothing) {
    symbol("Holder", 2).stopped().label("blank", 1).frameBox(1, 1, {}).box({0, 0, 80, 80});
    symbol("Thing", 1).box({0, 0, 80, 80});
    ready();
    auto thing = attach("Thing");
    auto holder = attach("Holder"); // on top, but blank
    EXPECT_TRUE(holder->getBounds().empty());
    EXPECT_FALSE(holder->hitTestPoint(0, 0));
    EXPECT_FALSE(holder->hitTestPoint(40, 40, true));
    EXPECT_FALSE(holder->hitTestObject(*thing));
    EXPECT_EQ(stage().hitTarget(40, 40), thing.get());
    // Frame 2 lies outside the blank range, so the 80 by 80 box counts again and overlaps the
    // other clip.
    holder->gotoAndStop(2);
    EXPECT_TRUE(holder->hitTestObject(*thing));
    EXPECT_TRUE(holder->hitTestPoint(40, 40));
}

TEST_F(Bounds, ScrollRectClipsBoundsAndShapes) {
    symbol("Big", 1).box({0, 0, 200, 200});
    ready();
    auto big = attach("Big");
    big->x = 10;
    big->scrollRect = Rect{0, 0, 50, 60};
    // The rectangle cuts the 200 by 200 drawing to 50 by 60, then x moves it by 10. Point (100,
    // 100) is local (90, 100): inside the drawing, outside the clip.
    EXPECT_EQ(big->getBounds(), (Rect{10, 0, 50, 60}));
    EXPECT_TRUE(big->hitTestPoint(30, 30, true));
    EXPECT_FALSE(big->hitTestPoint(100, 100, true));
}

TEST_F(Bounds, ShapeTestsUseHitShapes) {
    symbol("Round", 1).box({-50, -50, 100, 100});
    // An ellipse filling this box has radius 50: (45, 45) lies about 64 from the centre, (0, 45)
    // only 45.
    library->symbols["Round"].hit.kind = HitKind::Ellipse;
    symbol("Pad", 1).box({0, 0, 10, 10});
    // This hit rectangle is larger than the 10 by 10 box: (380, 80) is local (80, 80), far outside
    // the box yet a hit.
    library->symbols["Pad"].hit = HitShape{HitKind::Rect, {0, 0, 100, 100}};
    ready();
    auto round = attach("Round");
    EXPECT_TRUE(round->hitTestPoint(45, 45));        // in the box
    EXPECT_FALSE(round->hitTestPoint(45, 45, true)); // not in the ellipse
    EXPECT_TRUE(round->hitTestPoint(0, 45, true));
    auto pad = attach("Pad");
    pad->x = 300;
    EXPECT_TRUE(pad->hitTestPoint(380, 80, true));
    EXPECT_EQ(stage().hitTarget(380, 80), pad.get());
}

TEST_F(Bounds, LocalAndGlobal) {
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    outer->x = 100;
    outer->scaleX = 2;
    inner->y = 10;
    inner->rotation = 90;
    stage().addChild(outer);
    outer->addChild(inner);
    // Innermost first: the rotation turns (5, 0) into (0, 5), y adds 10, and the outer scale
    // leaves x at 0 before its 100 is added, giving (100, 15).
    const Point g = inner->localToGlobal({5, 0});
    EXPECT_NEAR(g.x, 100, 1e-9);
    EXPECT_NEAR(g.y, 15, 1e-9);
    const Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

} // namespace
} // namespace rt::test
