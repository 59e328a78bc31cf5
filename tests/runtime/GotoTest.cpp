// Moving the playhead: go-tos act at once, the frame already shown is no arrival, labels, clamping.

#include "RuntimeFixture.hpp"

namespace rt::test {
namespace {

using Goto = RuntimeTest;

// Play from frame 4, whose action records the frame and stops: done before the call returns, whoever
// calls and whether or not the clip is attached.
TEST_F(Goto, ActsAtOnceInsideTheCall) {
    symbol("C", 5);
    symbol("Other", 2);
    std::vector<int> recorded;
    behaviour("C", [&](Scripted& c) {
        c.addFrameScript(4, [&] {
            recorded.push_back(c.currentFrame());
            c.stop();
        });
    });
    MovieClipPtr fromAction;
    std::vector<int> seenByCaller;
    behaviour("Other", [&](Scripted& o) {
        o.addFrameScript(2, [&] {
            fromAction->gotoAndPlay(4);
            seenByCaller.push_back(static_cast<int>(recorded.size()));
        });
    });
    ready();

    auto inGap = attach("C");
    inGap->gotoAndPlay(4);
    EXPECT_EQ(recorded, std::vector<int>{4});
    EXPECT_FALSE(inGap->isPlaying());

    fromAction = attach("C");
    fromAction->stop();
    attach("Other");
    ticks(1);
    EXPECT_EQ(seenByCaller, std::vector<int>{2});
    EXPECT_FALSE(fromAction->isPlaying());

    auto detached = create("C");
    detached->gotoAndPlay(4);
    EXPECT_EQ(recorded, (std::vector<int>{4, 4, 4}));
    EXPECT_FALSE(detached->isPlaying());
}

class HolderTest : public RuntimeTest {
protected:
    int a = 0, firstActions = 0, frame5 = 0;
    void SetUp() override {
        RuntimeTest::SetUp();
        symbol("H", 2).stopped().label("A", 1).label("B", 2).place("pose", "P", 2, 2);
        symbol("P", 10);
        behaviour("H", [this](Scripted& h) { h.addFrameScript(2, [this] { ++a; }); });
        behaviour("P", [this](Scripted& p) {
            p.addFrameScript(1, [this] { ++firstActions; });
            p.addFrameScript(5, [this] { ++frame5; });
        });
        ready();
    }
};

// Sending a clip to the frame it shows does nothing: no action, no new instance, the pose plays on.
TEST_F(HolderTest, SameFrameIsNoArrival) {
    auto h = attach("H");
    h->gotoAndStop("B");
    DisplayObject* pose = h->find("pose");
    ticks(5);
    h->gotoAndStop("B");
    h->gotoAndPlay(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(h->find("pose"), pose);
    EXPECT_EQ(pose->asMovieClip()->currentFrame(), 6);
    EXPECT_EQ(firstActions, 1);
}

TEST_F(Goto, SelfSendOnFrameOneDoesNotRecurse) {
    symbol("S", 3);
    int runs = 0;
    behaviour("S", [&](Scripted& s) {
        s.addFrameScript(1, [&] {
            ++runs;
            s.gotoAndStop(1);
        });
    });
    ready();
    auto s = attach("S");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(s->isPlaying());
}

// Leaving the label drops the pose for good (it no longer plays); coming back builds a fresh one.
TEST_F(HolderTest, LeavingDropsAndComingBackRebuilds) {
    auto h = attach("H");
    h->gotoAndStop("B");
    auto pose = std::static_pointer_cast<MovieClip>(h->childPtr("pose"));
    h->gotoAndStop("A");
    EXPECT_EQ(pose->parent(), nullptr);
    EXPECT_EQ(h->find("pose"), nullptr);
    const int stood = pose->currentFrame();
    ticks(5);
    EXPECT_EQ(pose->currentFrame(), stood);
    h->gotoAndStop("B");
    MovieClip& fresh = h->mc("pose");
    EXPECT_NE(&fresh, pose.get());
    EXPECT_EQ(fresh.currentFrame(), 1);
    EXPECT_EQ(firstActions, 2);
}

// The pose reaches frame 5 in the advance (action queued); a per-frame listener sends the holder away.
TEST_F(HolderTest, QueuedActionOfADroppedInstanceNeverRuns) {
    auto h = attach("H");
    h->gotoAndStop("B");
    h->addEventListener(EventType::ENTER_FRAME, [&](Event&) {
        DisplayObject* pose = h->find("pose");
        if (pose && pose->asMovieClip()->currentFrame() == 5) h->gotoAndStop("A");
    });
    ticks(6);
    EXPECT_EQ(frame5, 0);
    EXPECT_EQ(h->find("pose"), nullptr);
}

// Children of the frame are there inside the go-to: the caller can start them in the same call.
TEST_F(Goto, ChildrenUsableInsideTheCall) {
    symbol("E", 2).stopped().label("blank", 1).label("normal", 2).place("fairyMC", "Fairy", 2, 2);
    symbol("Fairy", 15).stopAt(1);
    int firstActions = 0;
    behaviour("Fairy", [&](Scripted& f) { f.addFrameScript(1, [&] { ++firstActions; }); });
    ready();
    auto e = attach("E");
    e->gotoAndStop("normal");
    e->mc("fairyMC").gotoAndPlay(2);
    EXPECT_EQ(firstActions, 1);
    EXPECT_EQ(e->mc("fairyMC").currentFrame(), 2);
    ticks(1);
    EXPECT_EQ(e->mc("fairyMC").currentFrame(), 3);
}

TEST_F(Goto, CurrentLabelIsTheNearestLabelAtOrBefore) {
    symbol("K", 25).stopped().label("a", 3).label("end", 19);
    symbol("Bar", 100).stopped().label("end", 92);
    ready();
    auto k = attach("K");
    for (int f = 1; f <= 25; ++f) {
        k->gotoAndStop(f);
        const char* expected = f < 3 ? "" : f < 19 ? "a" : "end";
        EXPECT_EQ(k->currentLabel(), expected) << "frame " << f;
        EXPECT_EQ(k->currentFrameLabel(), f == 3 ? "a" : f == 19 ? "end" : "") << "frame " << f;
    }
    auto bar = attach("Bar");
    bar->gotoAndStop(95);
    EXPECT_EQ(bar->currentLabel(), "end");
}

TEST_F(Goto, SteppingClampingAndLabelText) {
    symbol("M", 10).label("ExpNormalRufo", 5).label("ExpTenseRufo", 6).label("ExpSobbingRufo", 7);
    symbol("Bar", 100).stopped();
    int firstActions = 0;
    behaviour("Bar", [&](Scripted& b) { b.addFrameScript(1, [&] { ++firstActions; }); });
    ready();
    auto m = attach("M");
    m->gotoAndPlay(5);
    m->nextFrame();
    EXPECT_EQ(m->currentFrame(), 6);
    EXPECT_EQ(m->currentLabel(), "ExpTenseRufo");
    EXPECT_FALSE(m->isPlaying());
    m->prevFrame();
    EXPECT_EQ(m->currentFrame(), 5);
    EXPECT_NE(m->currentLabel().find("ExpNormal"), std::string::npos);
    EXPECT_EQ(m->currentLabel().find("Expnormal"), std::string::npos);

    auto bar = attach("Bar");
    bar->gotoAndStop(120);
    EXPECT_EQ(bar->currentFrame(), 100);
    bar->nextFrame();
    EXPECT_EQ(bar->currentFrame(), 100);
    bar->gotoAndStop(0);
    EXPECT_EQ(bar->currentFrame(), 1);
    EXPECT_EQ(firstActions, 2); // built, then back from 100
    bar->prevFrame();
    EXPECT_EQ(firstActions, 2);
}

TEST_F(Goto, UnknownLabelIsReportedAndNothingMoves) {
    symbol("Hero", 5).label("normal", 2);
    symbol("Level", 1).place("hero", "Hero", 1, 1);
    ready();
    auto level = attach("Level");
    level->name = "level";
    MovieClip& hero = level->mc("hero");
    hero.gotoAndStop(3);
    expectProblems();
    hero.gotoAndPlay("nowhere");
    auto problems = takeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("stage.level.hero"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("nowhere"), std::string::npos) << problems[0];
    EXPECT_EQ(hero.currentFrame(), 3);
    EXPECT_FALSE(hero.isPlaying());
}

// Two clips sending each other back and forth from their actions: cut at 32 nested actions, reported once.
TEST_F(Goto, NestedArrivalsAreCut) {
    symbol("PingPong", 2).stopped();
    int runs = 0;
    behaviour("PingPong", [&](Scripted& c) {
        c.addFrameScript(1, [&] { ++runs, c.gotoAndStop(2); });
        c.addFrameScript(2, [&] { ++runs, c.gotoAndStop(1); });
    });
    ready();
    expectProblems();
    auto clip = create("PingPong");
    auto problems = takeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("32"), std::string::npos);
    EXPECT_EQ(runs, 32);
}

// The art's own action of a frame runs before the class's action of the same frame.
TEST_F(Goto, LibraryActionRunsBeforeTheClassAction) {
    symbol("Popup", 15).stopAt(15);
    bool playingWhenClassRan = true;
    behaviour("Popup",
              [&](Scripted& p) { p.addFrameScript(15, [&] { playingWhenClassRan = p.isPlaying(); }); });
    ready();
    auto popup = attach("Popup");
    ticks(14);
    EXPECT_FALSE(playingWhenClassRan);
    EXPECT_EQ(popup->currentFrame(), 15);
    ticks(3);
    EXPECT_EQ(popup->currentFrame(), 15);
}

TEST_F(Goto, LibraryGoToActions) {
    symbol("Loop", 6)
        .label("loop", 3)
        .act(6, LibraryActionKind::GotoAndPlay, "loop")
        .act(1, LibraryActionKind::GotoAndStop, "", 2);
    ready();
    auto loop = attach("Loop");
    EXPECT_EQ(loop->currentFrame(), 2);
    EXPECT_FALSE(loop->isPlaying());
    loop->play();
    ticks(4); // 3, 4, 5, 6 -> 3
    EXPECT_EQ(loop->currentFrame(), 3);
    EXPECT_TRUE(loop->isPlaying());
}

} // namespace
} // namespace rt::test
