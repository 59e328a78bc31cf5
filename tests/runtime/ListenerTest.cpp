// Listeners: order by priority and registration, capture and bubbling, duplicates, owners, snapshots.

#include "RuntimeFixture.hpp"

namespace rt::test {
namespace {

using Listeners = RuntimeTest;

std::shared_ptr<Sprite> named(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

TEST_F(Listeners, PriorityThenRegistrationOrder) {
    auto d = std::make_shared<EventDispatcher>();
    auto add = [&](const std::string& tag, int priority) {
        ListenerOptions o;
        o.priority = priority;
        d->addEventListener(
            "ping", [&, tag](Event&) { log.push_back(tag); }, o);
    };
    add("a0", 0);
    add("b5", 5);
    add("c0", 0);
    add("d5", 5);
    add("e-1", -1);
    Event e("ping");
    d->dispatchEvent(e);
    EXPECT_EQ(joined(log), "b5 d5 a0 c0 e-1");
}

// Capture from the stage down, the target, then bubbling up; stopping at a node lets its other
// listeners finish, stopping at once does not.
TEST_F(Listeners, CaptureTargetBubbleAndStopping) {
    auto outer = named("outer"), inner = named("inner");
    stage().addChild(outer);
    outer->addChild(inner);
    ListenerOptions capture;
    capture.capture = true;
    for (auto* o : {static_cast<DisplayObject*>(&stage()), static_cast<DisplayObject*>(outer.get()),
                    static_cast<DisplayObject*>(inner.get())}) {
        o->addEventListener(
            "poke", [&, o](Event& e) { log.push_back("cap:" + o->name); }, capture);
        o->addEventListener("poke", [&, o](Event& e) { log.push_back(o->name); });
    }
    Event bubbling("poke", true);
    inner->dispatchEvent(bubbling);
    EXPECT_EQ(joined(log), "cap:stage cap:outer inner outer stage");
    log.clear();
    Event flat("poke", false);
    inner->dispatchEvent(flat);
    EXPECT_EQ(joined(log), "cap:stage cap:outer inner");

    outer->addEventListener("poke", [&](Event& e) { e.stopPropagation(); });
    outer->addEventListener("poke", [&](Event&) { log.push_back("outer again"); });
    log.clear();
    Event stopped("poke", true);
    inner->dispatchEvent(stopped);
    EXPECT_EQ(joined(log), "cap:stage cap:outer inner outer outer again");

    ListenerOptions first;
    first.priority = 10;
    inner->addEventListener(
        "poke", [&](Event& e) { e.stopImmediatePropagation(); }, first);
    log.clear();
    Event now("poke", true);
    inner->dispatchEvent(now);
    EXPECT_EQ(joined(log), "cap:stage cap:outer");
}

// The same keyed handler twice: one registration. Removing it twice: no error.
TEST_F(Listeners, DuplicatesAndHasListener) {
    auto button = named("button");
    int calls = 0;
    button->addEventListener(EventType::CLICK, "onClick", [&](Event&) { ++calls; });
    button->addEventListener(EventType::CLICK, "onClick", [&](Event&) { ++calls; });
    EXPECT_TRUE(button->hasEventListener(EventType::CLICK));
    Event click(EventType::CLICK, true);
    button->dispatchEvent(click);
    EXPECT_EQ(calls, 1);
    button->removeEventListener(EventType::CLICK, "onClick");
    button->removeEventListener(EventType::CLICK, "onClick");
    EXPECT_FALSE(button->hasEventListener(EventType::CLICK));

    // A forwarding set-up guarded by has-listener, run twice, forwards once; teardown twice is harmless.
    auto container = named("container");
    int downs = 0;
    auto arm = [&] {
        if (!container->hasEventListener(EventType::MOUSE_DOWN))
            container->addEventListener(EventType::MOUSE_DOWN, "onDown", [&](Event&) { ++downs; });
    };
    auto teardown = [&] {
        if (container->hasEventListener(EventType::MOUSE_DOWN))
            container->removeEventListener(EventType::MOUSE_DOWN, "onDown");
    };
    arm();
    arm();
    Event down(EventType::MOUSE_DOWN, true);
    container->dispatchEvent(down);
    EXPECT_EQ(downs, 1);
    teardown();
    teardown();
    EXPECT_FALSE(container->hasEventListener(EventType::MOUSE_DOWN));
}

// The host's key listener runs first and lets the episode go; the episode's listener, in the same
// dispatch, still runs and finds no parent; at the next key only the host's runs.
TEST_F(Listeners, HostBeforeEpisodeAndOwnersThatDie) {
    auto app = std::make_shared<EventDispatcher>();
    auto host = named("host");
    stage().addChild(host);
    auto episode = named("episode");
    host->addChild(episode);
    std::weak_ptr<Sprite> alive = episode;
    int pauses = 0;
    app->addEventListener(EventType::KEY_DOWN, [&](Event&) {
        log.push_back("host");
        if (auto e = alive.lock()) host->removeChild(e.get());
        episode.reset();
    });
    app->addEventListener(EventType::DEACTIVATE, [&](Event&) {
        if (alive.lock()) { // the host relays to the episode's pauseGame
            ++pauses;
            log.push_back("relay");
        }
    });
    {
        Sprite* self = episode.get();
        ListenerOptions owned;
        owned.owner = episode;
        owned.hasOwner = true;
        app->addEventListener(
            EventType::KEY_DOWN,
            [&, self](Event&) {
                log.push_back(self->parent() ? "episode with parent" : "episode, no parent");
            },
            owned);
        app->addEventListener(
            EventType::DEACTIVATE,
            [&](Event&) {
                ++pauses;
                log.push_back("episode pause");
            },
            owned);
    }
    Event deactivate(EventType::DEACTIVATE);
    app->dispatchEvent(deactivate);
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(joined(log), "relay episode pause");
    log.clear();
    KeyboardEvent key(EventType::KEY_DOWN, Keys::BACK);
    app->dispatchEvent(key);
    EXPECT_EQ(joined(log), "host episode, no parent");
    EXPECT_TRUE(alive.expired());
    log.clear();
    KeyboardEvent again(EventType::KEY_DOWN, Keys::BACK);
    app->dispatchEvent(again);
    EXPECT_EQ(joined(log), "host");
}

// Removed during a dispatch: it does not run after its removal; added: it does not run in it.
TEST_F(Listeners, SnapshotDispatch) {
    auto d = std::make_shared<EventDispatcher>();
    ListenerId second = 0;
    d->addEventListener("go", [&](Event&) {
        log.push_back("first");
        d->removeEventListener(second);
        d->addEventListener("go", [&](Event&) { log.push_back("late"); });
    });
    second = d->addEventListener("go", [&](Event&) { log.push_back("second"); });
    Event e1("go");
    d->dispatchEvent(e1);
    EXPECT_EQ(joined(log), "first");
    log.clear();
    Event e2("go");
    d->dispatchEvent(e2);
    EXPECT_EQ(joined(log), "first late");
}

// An object let go by a listener of the per-frame event still gets its own call in that event.
TEST_F(Listeners, PerFrameListenersAcrossObjects) {
    auto a = named("a");
    auto b = named("b");
    a->addEventListener(EventType::ENTER_FRAME, [&](Event& e) {
        log.push_back("a");
        b.reset();
    });
    ListenerOptions high;
    high.priority = 1;
    auto c = named("c");
    b->addEventListener(EventType::ENTER_FRAME,
                        [&](Event& e) { log.push_back(static_cast<DisplayObject*>(e.target())->name); });
    c->addEventListener(
        EventType::ENTER_FRAME, [&](Event&) { log.push_back("c"); }, high);
    ticks(1);
    EXPECT_EQ(joined(log), "c a b");
    log.clear();
    ticks(1);
    EXPECT_EQ(joined(log), "c a");

    // A per-frame listener whose owner is gone is skipped and dropped.
    auto owner = std::make_shared<int>(0);
    ListenerOptions owned;
    owned.owner = owner;
    owned.hasOwner = true;
    c->addEventListener(
        EventType::ENTER_FRAME, [&](Event&) { log.push_back("owned"); }, owned);
    log.clear();
    ticks(1);
    EXPECT_EQ(joined(log), "c a owned");
    owner.reset();
    log.clear();
    ticks(1);
    EXPECT_EQ(joined(log), "c a");
    EXPECT_EQ(EventDispatcher::enterFrameListenerCount(), 2u);
}

} // namespace
} // namespace rt::test
