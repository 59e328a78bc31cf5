// Timeline children: placements spanning both frames keep their instance, others are dropped or built.

#include "RuntimeFixture.hpp"

#include "runtime/TextField.hpp"

namespace rt::test {
namespace {

using Timeline = RuntimeTest;

TEST_F(Timeline, PersistingPlacementsKeepTheirState) {
    symbol("Bubble", 3).stopAt(1).stopAt(3).place("hint", "Hint", 1, 3);
    symbol("Hint", 2).stopped().label("w1", 1).label("w2", 2);
    symbol("Level", 2).stopped().place("zone", "Zone", 1, 2).with([](Placement& p) {
        p.mouseEnabled = false;
    });
    symbol("Zone", 1).box({0, 0, 50, 50}, false);
    symbol("Bar", 1);
    library->symbols["Level"].placements.push_back([] {
        Placement p;
        p.id = 2, p.name = "bar", p.symbol = "Bar", p.from = 2, p.to = 2;
        return p;
    }());
    ready();

    auto bubble = attach("Bubble");
    MovieClip* hint = &bubble->mc("hint");
    hint->gotoAndStop("w2");
    bubble->gotoAndPlay(2);
    ticks(1);
    bubble->gotoAndStop(1);
    EXPECT_EQ(&bubble->mc("hint"), hint);
    EXPECT_EQ(hint->currentLabel(), "w2");

    auto level = attach("Level");
    level->gotoAndStop(2);
    auto& zone = static_cast<InteractiveObject&>(level->child("zone"));
    EXPECT_FALSE(zone.mouseEnabled);
    zone.mouseEnabled = true;
    auto bar = level->childPtr("bar");
    level->gotoAndStop(1);
    EXPECT_EQ(&level->child("zone"), &zone);
    EXPECT_TRUE(zone.mouseEnabled);
    EXPECT_FALSE(bar->attached());
}

// A path looks up the instance the current frame holds; a stored pointer keeps the old, detached one.
TEST_F(Timeline, RoundTripRebuildsAndStoredPointersGoStale) {
    symbol("Crib", 2).stopped().place("crib1", "Crib1", 1, 1).place("rock", "Rock", 2, 2);
    symbol("Crib1", 1).place("rufo", "Rufo", 1, 1);
    symbol("Rufo", 1).place("innerRufo", "Inner", 1, 1);
    symbol("Inner", 2).stopped().label("normal", 1).label("laugh", 2);
    symbol("Rock", 4);
    symbol("Opt", 2).stopped().place("box", "Box", 2, 2);
    symbol("Box", 3).stopAt(1);
    ready();
    auto crib = attach("Crib");
    auto p = std::static_pointer_cast<MovieClip>(crib->childPtr("crib1.rufo.innerRufo"));
    p->gotoAndPlay("laugh");
    crib->gotoAndStop(2);
    crib->gotoAndStop(1);
    MovieClip& q = crib->mc("crib1.rufo.innerRufo");
    EXPECT_NE(&q, p.get());
    EXPECT_EQ(q.currentFrame(), 1);
    EXPECT_TRUE(q.attached());
    EXPECT_FALSE(p->attached());
    ticks(10);
    EXPECT_EQ(p->currentLabel(), "laugh");
    EXPECT_EQ(p->currentFrame(), 2);

    auto opt = attach("Opt");
    opt->gotoAndStop(2);
    DisplayObjectPtr firstBox = opt->childPtr("box");
    ticks(2);
    opt->gotoAndStop(1);
    opt->gotoAndStop(2);
    MovieClip& box = opt->mc("box");
    EXPECT_NE(&box, firstBox.get());
    ticks(3);
    EXPECT_EQ(box.currentFrame(), 1);
}

// New instances go in by placement depth among the timeline's children; code-added ones stay put and
// are never removed by the timeline.
TEST_F(Timeline, DepthOrderAndCodeChildren) {
    symbol("Scene", 3)
        .stopped()
        .place("back", "Limb", 1, 3)
        .place("middle", "Limb", 2, 2)
        .place("front", "Limb", 1, 3);
    symbol("Limb", 1);
    ready();
    auto scene = attach("Scene");
    auto snapshot = std::make_shared<Sprite>();
    snapshot->name = "snapshot";
    scene->addChild(snapshot);
    scene->gotoAndStop(2);
    std::vector<std::string> order;
    for (auto& c : scene->children())
        order.push_back(c->name);
    EXPECT_EQ(joined(order), "back middle front snapshot");
    scene->gotoAndStop(3);
    order.clear();
    for (auto& c : scene->children())
        order.push_back(c->name);
    EXPECT_EQ(joined(order), "back front snapshot");
    EXPECT_EQ(snapshot->parent(), scene.get());
}

// Instances the art leaves unnamed are named "instance" and a serial; placement properties are applied.
TEST_F(Timeline, PlacementPropertiesAndNames) {
    symbol("Holder", 1).place("", "Limb", 1, 1, 10, 20).with([](Placement& p) {
        p.scaleX = -1;
        p.alpha = 0.5;
        p.visible = false;
        p.rotation = 90;
    });
    symbol("Limb", 1);
    Placement text;
    text.id = 2, text.name = "score", text.text = TextFieldDef{"0", 60, 20, 14, {}, "center", true};
    library->symbols["Holder"].placements.push_back(text);
    ready();
    auto holder = attach("Holder");
    ASSERT_EQ(holder->numChildren(), 2);
    DisplayObject* part = holder->getChildAt(0);
    EXPECT_EQ(part->name.rfind("instance", 0), 0u) << part->name;
    EXPECT_EQ(part->x, 10);
    EXPECT_EQ(part->y, 20);
    EXPECT_EQ(part->scaleX, -1);
    EXPECT_EQ(part->alpha, 0.5);
    EXPECT_FALSE(part->visible);
    EXPECT_EQ(part->rotation, 90);
    TextField& score = holder->tf("score");
    EXPECT_EQ(score.text, "0");
    EXPECT_EQ(score.boxWidth, 60);
    EXPECT_TRUE(score.bold);
}

// A level sent to its "gameplay" label: the frame's own action sets the screen up, once, before the
// call returns; the first frame's instance is gone.
TEST_F(Timeline, LevelsOwnGoToSetsTheScreenUp) {
    symbol("Level3", 2)
        .stopped()
        .label("intro", 1)
        .label("gameplay", 2)
        .place("outmom", "Mom", 1, 1)
        .place("mom1", "Mom", 2, 2);
    symbol("Mom", 3).stopped().label("normal", 2);
    int setScreen = 0;
    bool isClickable = true;
    behaviour("Level3", [&](Scripted& l) {
        l.addFrameScript(2, [&] {
            l.stop();
            isClickable = false;
            ++setScreen;
            l.mc("mom1").gotoAndStop("normal");
        });
    });
    ready();
    auto level = attach("Level3");
    auto outmom = level->childPtr("outmom");
    level->gotoAndStop("gameplay");
    EXPECT_FALSE(outmom->attached());
    ASSERT_NE(level->find("mom1"), nullptr);
    EXPECT_EQ(level->mc("mom1").currentLabel(), "normal");
    EXPECT_EQ(setScreen, 1);
    EXPECT_FALSE(isClickable);
}

// A new instance's first action that moves its holder: the holder's arrival takes over, and what the
// first frame still had pending is built only where the new frame spans it.
TEST_F(Timeline, ArrivalFromAFirstActionTakesOver) {
    symbol("Holder", 2).stopped().place("a", "Kick", 1, 1).place("b", "Limb", 1, 2).place("c", "Limb", 1, 1);
    symbol("Kick", 1);
    symbol("Limb", 1);
    MovieClip* holderSeen = nullptr;
    behaviour("Kick", [&](Scripted& k) {
        k.addFrameScript(1, [&] {
            holderSeen = k.parent()->asMovieClip();
            holderSeen->gotoAndStop(2);
        });
    });
    ready();
    auto holder = attach("Holder");
    EXPECT_EQ(holderSeen, holder.get());
    EXPECT_EQ(holder->currentFrame(), 2);
    std::vector<std::string> names;
    for (auto& c : holder->children())
        names.push_back(c->name);
    EXPECT_EQ(joined(names), "b");
}

} // namespace
} // namespace rt::test
