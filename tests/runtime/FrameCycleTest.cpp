// The order of work in a tick: advance, per-frame event, queued actions; arrivals by playing and wrapping.

#include "RuntimeFixture.hpp"

#include "runtime/EventDispatcher.hpp"

namespace rt::test {
namespace {

using FrameCycle = RuntimeTest;

std::string at(const std::string& what, int tick) {
    return tagged(what + "@", tick);
}

// A level with a bubble that rests on frame 1, is played from frame 2 and calls the level on frame 3.
// The driver posts a wish at its 3rd call, counts five calls while the bubble is closed, then plays it;
// once the wish is open it steps every 50 calls.
TEST_F(FrameCycle, BubbleOpensAfterTheDriverAndStepsCountDriverCalls) {
    symbol("L", 1).stopped().place("bubble", "B", 1, 1);
    symbol("B", 3).label("canAct", 3).stopAt(1).stopAt(3);
    bool open = false;
    behaviour("B", [&](Scripted& b) {
        b.addFrameScript(3, [&] {
            open = true;
            log.push_back(at("open", tickNo()));
        });
    });
    ready();
    auto level = attach("L"); // gap 0
    MovieClip& bubble = level->mc("bubble");
    int n = 0, c = 0, t = 0;
    bool posted = false;
    level->addEventListener(EventType::ENTER_FRAME, [&](Event&) {
        log.push_back(tagged("D", ++n));
        if (n == 3) posted = true;
        if (posted && bubble.currentFrame() == 1 && ++c == 5) {
            bubble.gotoAndPlay(2);
            posted = false;
        }
        if (open) {
            if (t >= 50) {
                log.push_back(at("step", tickNo()));
                t = 0;
            }
            ++t;
        }
    });
    ticks(7);
    EXPECT_EQ(bubble.currentFrame(), 2); // gap 7
    EXPECT_NE(bubble.currentLabel(), "canAct");
    log.clear();
    ticks(1);
    EXPECT_EQ(joined(log), "D8 open@8");
    ticks(50); // through tick 58
    EXPECT_EQ(std::count(log.begin(), log.end(), "step@58"), 0);
    log.clear();
    ticks(51); // through tick 109
    std::erase_if(log, [](const std::string& s) { return s[0] == 'D'; });
    EXPECT_EQ(joined(log), "step@59 step@109");
}

// A wish posted by a clip action (phase 3) starts its bubble count with the next driver call; one posted
// by the driver before its count step counts in the same call.
TEST_F(FrameCycle, BubbleDelayCountsFromThePostingFrame) {
    struct Row {
        bool byClip;
        int delay, expectedTick;
    } rows[] = {{true, 5, 10}, {true, 3, 8}, {false, 5, 14}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.byClip) + " delay " + std::to_string(row.delay));
        restart();
        symbol("Level", 1).stopped().place("pose", "P", 1, 1);
        symbol("P", 10);
        bool posted = false;
        behaviour("P", [&](Scripted& p) {
            if (row.byClip) p.addFrameScript(6, [&] { posted = true; });
        });
        ready();
        auto level = attach("Level"); // gap 0, the pose plays
        int calls = 0, count = 0, playedIn = 0;
        level->addEventListener(EventType::ENTER_FRAME, [&](Event&) {
            if (!row.byClip && ++calls == 10) posted = true;
            if (posted && !playedIn && ++count == row.delay) playedIn = tickNo();
        });
        ticks(20);
        EXPECT_EQ(playedIn, row.expectedTick);
    }
}

// A hidden holder's pose still plays and calls back; nothing in it is a pointer target.
TEST_F(FrameCycle, HiddenClipsPlayAndCallBack) {
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        restart();
        symbol("N", 2).stopped().label("normal", 1).label("say_no", 2).place("pose", "Q", 2, 2, 100, 100);
        symbol("Q", 25).box({-40, -40, 80, 80});
        std::vector<int> callbacks;
        behaviour("Q", [&](Scripted& q) {
            q.addFrameScript(19, [&callbacks, &q, n = 0, this]() mutable {
                if (++n == 2) q.stop(), callbacks.push_back(tickNo());
            });
        });
        ready();
        auto holder = attach("N");
        holder->visible = shown;
        holder->gotoAndStop("say_no");
        ticks(60);
        EXPECT_EQ(callbacks, std::vector<int>{43});
        DisplayObject* target = stage().hitTarget(100, 100);
        if (!shown)
            EXPECT_EQ(target, &stage());
        else
            EXPECT_EQ(target, holder->find("pose"));
    }
}

// Taken off the stage but held: its per-frame listener runs, its timeline freezes; dropped: silence.
TEST_F(FrameCycle, DetachedScreensListenButDoNotPlay) {
    symbol("S", 1).stopped().place("c", "C", 1, 1);
    symbol("C", 10);
    ready();
    auto screen = attach("S");
    int counter = 0;
    screen->addEventListener(EventType::ENTER_FRAME, [&](Event&) { ++counter; });
    ticks(2);
    MovieClip& child = screen->mc("c");
    EXPECT_EQ(child.currentFrame(), 3);
    stage().removeChild(screen.get());
    ticks(10);
    EXPECT_EQ(counter, 12);
    EXPECT_EQ(child.currentFrame(), 3);
    EXPECT_EQ(screen->parent(), nullptr);
    std::weak_ptr<MovieClip> gone = screen;
    screen.reset();
    EXPECT_TRUE(gone.expired());
    ticks(3);
    EXPECT_EQ(counter, 12);
    EXPECT_EQ(EventDispatcher::enterFrameListenerCount(), 0u);
}

// A stopped holder does not move; its pose plays and loops on its own.
TEST_F(FrameCycle, StoppedHolderPlayingPose) {
    symbol("H", 2).stopped().label("idle", 1).label("walk", 2).place("w", "W", 2, 2);
    symbol("W", 60);
    int counted = 0;
    behaviour("W", [&](Scripted& w) { w.addFrameScript(60, [&] { ++counted; }); });
    ready();
    auto holder = attach("H");
    holder->gotoAndStop("walk");
    ticks(120);
    EXPECT_EQ(holder->currentFrame(), 2);
    EXPECT_EQ(counted, 2);
}

// Instances that the advance creates run their first action after the per-frame event, and move first
// in the next tick; a clip taken off before phase 3 loses its queued actions.
TEST_F(FrameCycle, AdvanceMadeChildrenAndDroppedActions) {
    for (bool detachFirst : {false, true}) {
        SCOPED_TRACE(detachFirst ? "detached by an earlier listener" : "attached");
        restart();
        symbol("L", 2).place("q", "Q", 2, 2);
        symbol("Q", 3);
        behaviour("L", [&](Scripted& l) { l.addFrameScript(2, [&l] { l.stop(); }); });
        behaviour("Q", [&](Scripted& q) {
            q.addFrameScript(1, [&] { log.push_back("Q1"); });
            q.addFrameScript(2, [&] { log.push_back("Q2"); });
        });
        ready();
        auto level = attach("L");
        if (detachFirst) {
            level->addEventListener(EventType::ENTER_FRAME, [&](Event&) {
                if (level->parent()) stage().removeChild(level.get());
            });
        }
        level->addEventListener(EventType::ENTER_FRAME, [&](Event&) { log.push_back("E"); });
        ticks(1);
        if (detachFirst) {
            EXPECT_EQ(joined(log), "E");
            EXPECT_TRUE(level->isPlaying());
            continue;
        }
        EXPECT_EQ(joined(log), "E Q1");
        EXPECT_EQ(level->mc("q").currentFrame(), 1);
        EXPECT_FALSE(level->isPlaying());
        log.clear();
        ticks(1);
        EXPECT_EQ(joined(log), "E Q2");
    }
}

// Registrations made during the per-frame event take effect from the next tick; removals at once.
TEST_F(FrameCycle, RegistrationDuringThePerFrameEvent) {
    auto holder = std::make_shared<Sprite>();
    bool first = true;
    ListenerId c = 0;
    holder->addEventListener(EventType::ENTER_FRAME, [&](Event&) {
        log.push_back("A");
        if (!std::exchange(first, false)) return;
        holder->addEventListener(EventType::ENTER_FRAME, [&](Event&) { log.push_back("B"); });
        holder->removeEventListener(c);
    });
    c = holder->addEventListener(EventType::ENTER_FRAME, [&](Event&) { log.push_back("C"); });
    ticks(1);
    EXPECT_EQ(joined(log), "A");
    log.clear();
    ticks(1);
    EXPECT_EQ(joined(log), "A B");

    // A container built in a gap: its level's frame n is the n-th tick after.
    int levelFrame = 0;
    auto container = std::make_shared<Sprite>();
    container->addEventListener(EventType::ENTER_FRAME, [&](Event&) { ++levelFrame; });
    ticks(1);
    EXPECT_EQ(levelFrame, 1);
    ticks(2);
    EXPECT_EQ(levelFrame, 3);
}

// A playing clip wraps from its last frame to 1, which is an arrival; a one-frame clip never arrives.
TEST_F(FrameCycle, WrapAndOneFrameClips) {
    symbol("Four", 4);
    symbol("One", 1);
    symbol("Curtain", 6).label("ani2", 4).stopAt(1);
    int four = 0, one = 0;
    behaviour("Four", [&](Scripted& c) { c.addFrameScript(1, [&] { ++four; }); });
    behaviour("One", [&](Scripted& c) { c.addFrameScript(1, [&] { ++one; }); });
    ready();
    attach("Four");
    attach("One");
    EXPECT_EQ(four, 1);
    ticks(4);
    EXPECT_EQ(four, 2);
    ticks(4);
    EXPECT_EQ(four, 3);
    ticks(2);
    EXPECT_EQ(one, 1);

    auto curtain = attach("Curtain");
    curtain->gotoAndPlay("ani2");
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i)
        stage().tick(), frames.push_back(curtain->currentFrame());
    EXPECT_EQ(frames, (std::vector<int>{5, 6, 1, 1}));
    EXPECT_FALSE(curtain->isPlaying());
}

// A go-to inside an action moves on before anything is drawn: frame 27 is never seen in a gap.
TEST_F(FrameCycle, GoToInsideAnActionSkipsDrawing) {
    symbol("W", 27);
    symbol("Strip", 60).label("fr_loop", 40);
    std::vector<int> counts;
    behaviour("W", [&](Scripted& w) {
        w.addFrameScript(27, [&w] { w.gotoAndPlay(3); });
        w.addFrameScript(3, [&] { counts.push_back(tickNo()); });
    });
    behaviour("Strip", [&](Scripted& s) { s.addFrameScript(53, [&s] { s.gotoAndPlay("fr_loop"); }); });
    ready();
    auto w = attach("W");
    auto strip = attach("Strip");
    for (int i = 0; i < 100; ++i) {
        stage().tick();
        EXPECT_NE(w->currentFrame(), 27);
        EXPECT_NE(strip->currentFrame(), 53);
    }
    EXPECT_EQ(counts, (std::vector<int>{2, 26, 50, 74, 98}));
}

// Building: children's first actions, then the construction body, then the clip's own first action.
TEST_F(FrameCycle, BuildOrder) {
    symbol("L", 1).place("nuvi", "N", 1, 1);
    symbol("N", 2).stopped().label("normal", 2);
    behaviour("N", [&](Scripted& n) {
        n.addFrameScript(1, [&] { log.push_back("N frame 1"); });
        n.addFrameScript(2, [&] { log.push_back("N normal"); });
    });
    behaviour("L", [&](Scripted& l) {
        l.body = [&](Scripted& self) {
            log.push_back("L body");
            self.mc("nuvi").gotoAndStop("normal");
        };
        l.addFrameScript(1, [&] { log.push_back("L frame 1"); });
    });
    symbol("Three", 3);
    behaviour("Three", [&](Scripted& c) { c.addFrameScript(1, [&c] { c.stop(); }); });
    symbol("Holder", 2).place("hair", "Hair", 2, 2);
    symbol("Hair", 3);
    behaviour("Holder", [&](Scripted& h) { h.addFrameScript(2, [&h] { h.stop(); }); });
    behaviour("Hair", [&](Scripted& h) { h.addFrameScript(1, [&h] { h.gotoAndStop(2); }); });
    ready();

    create("L");
    EXPECT_EQ(joined(log), "N frame 1 L body N normal L frame 1");

    auto three = attach("Three");
    ticks(5);
    EXPECT_EQ(three->currentFrame(), 1);

    // Built in a gap the rule has chosen before the call returns; built by the advance, before render.
    EXPECT_EQ(create("Hair")->currentFrame(), 2);
    auto holder = attach("Holder");
    ticks(1);
    EXPECT_EQ(holder->mc("hair").currentFrame(), 2);
}

// A construction body run by the advance builds a clip in code: that clip is not on the tree the advance
// walks, so its first action runs at once, as in a gap; the new instance's own first action waits.
TEST_F(FrameCycle, CodeBuiltClipDuringTheAdvanceActsAtOnce) {
    symbol("Holder", 2).place("maker", "Maker", 2, 2);
    symbol("Maker", 1);
    symbol("Three", 3);
    behaviour("Holder", [&](Scripted& h) { h.addFrameScript(2, [&h] { h.stop(); }); });
    behaviour("Maker", [&](Scripted& m) {
        m.body = [&](Scripted& self) {
            self.addChild(create("Three"));
            log.push_back("maker body");
        };
        m.addFrameScript(1, [&] { log.push_back("maker frame 1"); });
    });
    behaviour("Three", [&](Scripted& t) { t.addFrameScript(1, [&] { log.push_back("three frame 1"); }); });
    ready();
    auto holder = attach("Holder");
    holder->addEventListener(EventType::ENTER_FRAME, [&](Event&) { log.push_back("E"); });
    ticks(1);
    EXPECT_EQ(joined(log), "three frame 1 maker body E maker frame 1");
}

// A subtree where nothing plays is passed over by the advance, as if walked, and so is a clip without
// children that does not move: a clip deep in such a subtree started in a gap moves from the next tick
// on; one started during the advance, after the walk passed it, or taken out of its place and put
// further on in the walk, moves only from the tick after.
TEST_F(FrameCycle, StillSubtreesArePassedOverAsIfWalked) {
    symbol("Outer", 1).place("inner", "Inner", 1, 1);
    symbol("Inner", 1).stopped().place("p", "P", 1, 1).place("p2", "P", 1, 1);
    symbol("P", 5).stopped();
    symbol("Mover", 2).place("maker", "Maker", 2, 2);
    symbol("Maker", 1);
    symbol("Shelf", 1);
    std::function<void()> duringTheAdvance;
    behaviour("Mover", [&](Scripted& m) { m.addFrameScript(2, [&m] { m.stop(); }); });
    behaviour("Maker", [&](Scripted& m) { m.body = [&](Scripted&) { duringTheAdvance(); }; });
    ready();
    auto outer = attach("Outer"); // walked first, then q, the mover and the shelf
    MovieClip& p = outer->mc("inner.p");
    MovieClip& p2 = outer->mc("inner.p2");
    auto held = attach("P");
    MovieClip& q = *held; // childless and stopped, straight on the walked list
    p.play();             // in a gap
    ticks(2);
    EXPECT_EQ(p.currentFrame(), 3);
    p.stop();
    ticks(2);
    EXPECT_EQ(p.currentFrame(), 3);

    const auto toShelf = [&](MovieClip& c) {
        DisplayObjectContainer* shelf = stage().getChildAt(3)->asContainer();
        shelf->addChild(c.parent()->removeChild(&c));
    };
    const struct {
        MovieClip& clip;
        std::function<void()> way;
    } cases[] = {
        {p, [&] { p.play(); }},
        {p, [&] { p.play(), toShelf(p); }},
        {p2, [&] { toShelf(p2), p2.play(); }},
        {q, [&] { q.play(); }},
        {q, [&] { q.play(), stage().setChildIndex(&q, stage().numChildren() - 1); }},
        {q, [&] { q.play(), toShelf(q); }},
    };
    for (const auto& c : cases) {
        duringTheAdvance = c.way;
        auto mover = attach("Mover");
        auto shelf = attach("Shelf");
        const int before = c.clip.currentFrame();
        ticks(1); // the mover reaches frame 2, whose maker's body starts the clip
        EXPECT_EQ(c.clip.currentFrame(), before);
        ticks(1);
        EXPECT_EQ(c.clip.currentFrame(), before + 1);
        c.clip.stop();
        stage().removeChild(mover.get());
        stage().removeChild(shelf.get());
    }
}

// The splash: the preloader starts its bars on frame 12 (tick 11); a bar reaches 150 in tick 160.
TEST_F(FrameCycle, SplashTiming) {
    symbol("Pre", 12).place("bar1", "Bar", 1, 12).place("bar", "Bar", 1, 12);
    symbol("Bar", 150).stopped();
    int startedIn = 0, readyIn = 0;
    behaviour("Pre", [&](Scripted& p) {
        p.addFrameScript(12, [&] {
            p.stop();
            p.mc("bar1").play();
            p.mc("bar").play();
            startedIn = tickNo();
        });
    });
    behaviour("Bar", [&](Scripted& b) {
        b.addFrameScript(150, [&] {
            b.stop();
            if (b.name == "bar") readyIn = tickNo();
        });
    });
    ready();
    attach("Pre");
    ticks(170);
    EXPECT_EQ(startedIn, 11);
    EXPECT_EQ(readyIn, 160);
}

} // namespace
} // namespace rt::test
