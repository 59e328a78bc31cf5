// Tweens and timers in the time phase: values by elapsed time or ticks, finish events, easings.

#include "RuntimeFixture.hpp"

#include "runtime/Clock.hpp"
#include "runtime/Timer.hpp"
#include "runtime/Tween.hpp"

#include <cmath>

namespace rt::test {
namespace {

using Tweens = RuntimeTest;

// The return glide: 0.4 s, quadratic ease-out, from 100 to 300, started in gap n.
TEST_F(Tweens, TimeBasedGlide) {
    // Three ticks pass first, so the tween starts at a tick other than 0 and the finish tick 13
    // below reads as 3 + 10.
    ticks(3); // gap n = 3
    auto copy = std::make_shared<Sprite>();
    stage().addChild(copy);
    copy->addEventListener(EventType::ENTER_FRAME, [&](Event&) { log.push_back(tagged("E", tickNo())); });
    auto t1 = Tween::create(copy, &DisplayObject::x, Easing::QuadOut, 100, 300, 0.4, true);
    int finishes = 0;
    t1->addEventListener(EventType::MOTION_FINISH, [&](Event&) {
        ++finishes;
        log.push_back(tagged("finish", tickNo()));
        // The property already holds its exact end value when the finish event is dispatched, so a
        // handler can rely on it.
        EXPECT_EQ(copy->x, 300);
    });
    EXPECT_EQ(copy->x, 100);
    ticks(5);
    // Five ticks of 40 ms are 0.2 s, half the duration: quadratic ease-out gives 1 - 0.5 * 0.5 =
    // 0.75, and 100 + 200 * 0.75 = 250.
    EXPECT_DOUBLE_EQ(copy->x, 250);
    ticks(4); // through n + 9
    EXPECT_TRUE(t1->isPlaying());
    EXPECT_EQ(finishes, 0);
    // Drops the entries of the earlier ticks, so the next check sees tick 13 alone and proves that
    // its frame event comes before the tween's finish.
    log.clear();
    ticks(1);
    EXPECT_EQ(joined(log), "E13 finish13");
    EXPECT_FALSE(t1->isPlaying());
    ticks(3);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(copy->x, 300);
}

// The exit question's two tweens, back ease-out in real time: 0.6 s and 0.2 s.
TEST_F(Tweens, TwoTweensFinishOnTheirOwnTicks) {
    auto popup = std::make_shared<Sprite>(), patch = std::make_shared<Sprite>();
    std::vector<std::string> done;
    auto exit = Tween::create(popup, &DisplayObject::y, Easing::BackOut, 480, 0, 0.6, true);
    auto black = Tween::create(patch, &DisplayObject::alpha, Easing::BackOut, 0, 1, 0.2, true);
    exit->addEventListener(EventType::MOTION_FINISH,
                           [&](Event&) { done.push_back(tagged("exit", tickNo())); });
    black->addEventListener(EventType::MOTION_FINISH,
                            [&](Event&) { done.push_back(tagged("patch", tickNo())); });
    // At 40 ms a tick, 0.2 s ends on tick 5 and 0.6 s on tick 15; five more ticks would show a
    // repeated finish.
    ticks(20);
    EXPECT_EQ(joined(done), "patch5 exit15");
    EXPECT_EQ(popup->y, 0);
    EXPECT_EQ(patch->alpha, 1);
}

// Not held by anyone but the runtime: a playing tween runs to its end and keeps its object alive.
TEST_F(Tweens, TheRuntimeHoldsPlayingTweens) {
    std::weak_ptr<Sprite> object;
    std::weak_ptr<Tween> tween;
    {
        // The only strong references of the test end with this block, so whatever lives on after
        // it is held by the runtime.
        auto s = std::make_shared<Sprite>();
        object = s;
        tween = Tween::create(s, &DisplayObject::x, Easing::None, 0, 10, 4, false);
    }
    ticks(2);
    ASSERT_FALSE(object.expired());
    EXPECT_EQ(object.lock()->x, 5);
    ticks(2);
    EXPECT_TRUE(tween.expired());
    EXPECT_TRUE(object.expired());
}

// Durations here count ticks, so each value follows from the number of ticks played: 10 units a
// tick at first.
TEST_F(Tweens, StopResumeAndRetarget) {
    auto s = std::make_shared<Sprite>();
    auto t = Tween::create(s, &DisplayObject::x, Easing::None, 0, 100, 10, false);
    int changes = 0, finishes = 0;
    t->addEventListener(EventType::MOTION_CHANGE, [&](Event&) { ++changes; });
    t->addEventListener(EventType::MOTION_FINISH, [&](Event&) { ++finishes; });
    ticks(3);
    t->stop();
    ticks(5);
    EXPECT_EQ(s->x, 30);
    // Resuming continues from the 3 ticks already played; the 5 stopped ones don't count, so two
    // more ticks give 5 / 10 of the way, 50.
    t->resume();
    ticks(2);
    EXPECT_EQ(s->x, 50);
    t->stop();
    t->begin = 200, t->finish = 100, t->duration = 2;
    // Unlike resume, start plays from the beginning with the new values, and writes the begin
    // value at once, before any tick.
    t->start();
    EXPECT_EQ(s->x, 200);
    ticks(3);
    EXPECT_EQ(s->x, 100);
    // 3 changes before the stop, 2 after the resume and 2 in the second run: start itself reports
    // none, nor does the tick after the end, while the finishing tick reports both a change and
    // the finish.
    EXPECT_EQ(changes, 7);
    EXPECT_EQ(finishes, 1);
}

TEST_F(Tweens, Easings) {
    struct Row {
        Easing easing;
        double t, expected;
    } rows[] = {
        {Easing::None, 0.3, 0.3},           {Easing::QuadIn, 0.5, 0.25},
        {Easing::QuadOut, 0.5, 0.75},       {Easing::QuadInOut, 0.25, 0.125},
        {Easing::QuadInOut, 0.75, 0.875},   {Easing::BackIn, 0.5, -0.0876975},
        {Easing::BackOut, 0.5, 1.0876975},  {Easing::BackInOut, 0.5, 0.5},
        {Easing::StrongIn, 0.5, 0.03125},   {Easing::StrongOut, 0.5, 0.96875},
        {Easing::StrongInOut, 0.5, 0.5},    {Easing::SineInOut, 0.5, 0.5},
        {Easing::BounceOut, 0.5, 0.765625}, {Easing::ElasticOut, 0.15, 1 + std::pow(2, -1.5)},
    };
    for (auto& r : rows)
        EXPECT_NEAR(ease(r.easing, r.t), r.expected, 1e-7) << int(r.easing) << " at " << r.t;
    for (Easing e : {Easing::None, Easing::QuadIn, Easing::QuadOut, Easing::QuadInOut, Easing::BackIn,
                     Easing::BackOut, Easing::BackInOut, Easing::StrongIn, Easing::StrongOut,
                     Easing::StrongInOut, Easing::ElasticOut, Easing::BounceOut, Easing::SineInOut}) {
        // The ends are compared exactly, not within a tolerance, because a finished tween must
        // land on its end value; a decaying sine alone would leave ElasticOut slightly off 1.
        EXPECT_EQ(ease(e, 0), 0) << int(e);
        EXPECT_EQ(ease(e, 1), 1) << int(e);
    }
    // Back ease-out overshoots before it settles.
    EXPECT_GT(ease(Easing::BackOut, 0.8), 1);
}

// Timer delays are in milliseconds but fire only on ticks, each on the first tick at or past its
// due time.
TEST_F(Tweens, TimerTicksAndCompletes) {
    auto timer = Timer::create(100, 3);
    std::vector<int> fired;
    int completedIn = 0;
    timer->addEventListener(EventType::TIMER, [&](Event&) { fired.push_back(tickNo()); });
    timer->addEventListener(EventType::TIMER_COMPLETE, [&](Event&) { completedIn = tickNo(); });
    timer->start();
    ticks(12);
    // Due at 100, 200 and 300 ms, fired at 120, 200 and 320. Due times count from the start:
    // counting from the late first firing would give 220 ms, tick 6.
    EXPECT_EQ(fired, (std::vector<int>{3, 5, 8}));
    EXPECT_EQ(completedIn, 8);
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(timer->currentCount(), 3);
    timer->reset();
    EXPECT_EQ(timer->currentCount(), 0);

    // Timers step before tweens in the same tick.
    auto s = std::make_shared<Sprite>();
    // The tween is created before the timer starts, so the order checked below can't come from the
    // order of creation.
    auto t = Tween::create(s, &DisplayObject::x, Easing::None, 0, 1, 1, false);
    auto each = Timer::create(40, 1);
    log.clear();
    each->addEventListener(EventType::TIMER, [&](Event&) { log.push_back("timer"); });
    t->addEventListener(EventType::MOTION_FINISH, [&](Event&) { log.push_back("tween"); });
    each->start();
    ticks(1);
    EXPECT_EQ(joined(log), "timer tween");
}

} // namespace
} // namespace rt::test
