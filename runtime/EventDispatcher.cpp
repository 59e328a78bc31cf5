/*
 * Stores listeners in running order and calls them from snapshots, so handlers may add, remove or
 * destroy while a dispatch is under way. Ordinary events go through collect, which freezes the
 * matching listeners and holds their owners, and then run, which honours the event's stop flags.
 * Per-frame listeners are also entered in one process-wide list of weak entries that
 * dispatchEnterFrame walks. The removed flag ties it together: whatever drops a listener sets it,
 * and both loops test it just before each call.
 */
#include "runtime/EventDispatcher.hpp"

#include "runtime/EventSnapshot.hpp"

#include <algorithm>

namespace rt {

struct EventDispatcher::Listener {
    ListenerId id = 0;
    std::string type;
    Handler handler;
    bool capture = false;
    int priority = 0;
    std::string key;
    std::weak_ptr<void> owner;
    // Needed beside the weak pointer, because one that was never set also reads as expired.
    bool hasOwner = false;
    bool removed = false;
    EventDispatcher* dispatcher = nullptr; // null once the object is gone

    bool ownerGone() const { return hasOwner && owner.expired(); }
};

namespace {

// One counter serves all objects, so an id is not reused by another object's listener; numbering
// starts at 1, leaving 0 for a listener not yet registered.
ListenerId nextListenerId = 1;

// The process-wide per-frame list. Weak: a registration never keeps its object alive, and an object
// destroyed takes its listeners with it (their entries expire and are dropped at the next tick).
struct FrameEntry {
    std::weak_ptr<void> listener;
    int priority;
};

std::vector<FrameEntry>& frameList() {
    static auto* list = new std::vector<FrameEntry>; // outlives every object destroyed at exit
    return *list;
}

bool isEnterFrame(const std::string& type) {
    return type == EventType::ENTER_FRAME;
}

} // namespace

EventDispatcher::Snapshot::~Snapshot() = default;

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    // A snapshot in progress may still hold these listeners. The mark stops it from calling them
    // on an object that is gone.
    for (auto& l : listeners_) {
        l->removed = true;
        l->dispatcher = nullptr;
    }
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Handler handler,
                                             ListenerOptions options) {
    if (!options.key.empty()) {
        for (auto& l : listeners_) {
            if (!l->removed && l->type == type && l->key == options.key && l->capture == options.capture)
                return l->id;
        }
    }
    auto l = std::make_shared<Listener>();
    l->id = nextListenerId++;
    l->type = type;
    l->handler = std::move(handler);
    l->capture = options.capture;
    l->priority = options.priority;
    l->key = std::move(options.key);
    l->owner = std::move(options.owner);
    l->hasOwner = options.hasOwner;
    l->dispatcher = this;
    // After every listener of the same or a higher priority: priority first, then registration order.
    auto at = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const std::shared_ptr<Listener>& o) { return o->priority < l->priority; });
    // With priorities 10, 5, 5, 0 a new 5 goes just before the 0.
    listeners_.insert(at, l);
    if (isEnterFrame(type)) {
        auto& list = frameList();
        auto pos = std::find_if(list.begin(), list.end(),
                                [&](const FrameEntry& e) { return e.priority < l->priority; });
        // Entered by the same rule, but across all objects, so priority orders listeners of
        // different objects in a tick.
        list.insert(pos, FrameEntry{l, l->priority});
    }
    return l->id;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, const std::string& key,
                                             Handler handler) {
    ListenerOptions options;
    options.key = key;
    return addEventListener(type, std::move(handler), std::move(options));
}

void EventDispatcher::dropListener(const Listener* listener) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const std::shared_ptr<Listener>& l) { return l.get() == listener; });
    // Marked before it is erased, since a running snapshot may share the listener. Its per-frame
    // entry, if there is one, is left for the next tick to drop.
    if (it == listeners_.end()) return;
    (*it)->removed = true;
    listeners_.erase(it);
}

void EventDispatcher::removeEventListener(ListenerId id) {
    for (auto& l : listeners_) {
        // Returns at once, because the erase invalidates the loop's iterators.
        if (l->id == id) return dropListener(l.get());
    }
}

void EventDispatcher::removeEventListener(const std::string& type, const std::string& key, bool capture) {
    for (auto& l : listeners_) {
        if (l->type == type && l->key == key && l->capture == capture) return dropListener(l.get());
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    // Capture listeners count as well, whatever phase they would run in.
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const std::shared_ptr<Listener>& l) {
        return !l->removed && !l->ownerGone() && l->type == type;
    });
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& l : listeners_)
        l->removed = true;
    listeners_.clear();
}

std::shared_ptr<EventDispatcher> EventDispatcher::selfPtr() {
    if (auto self = weak_from_this().lock()) return self;
    // Shares ownership of nothing and merely points here, so the object must outlive the use of
    // the result.
    return std::shared_ptr<EventDispatcher>(std::shared_ptr<EventDispatcher>(), this);
}

// Appends to the snapshot, so a caller can gather several objects and phases into one and run them
// in that order.
void EventDispatcher::collect(const std::string& type, EventPhase phase, Snapshot& into) {
    const bool capture = phase == EventPhase::Capturing;
    bool expired = false;
    for (auto& l : listeners_) {
        if (l->removed || l->capture != capture || l->type != type) continue;
        std::shared_ptr<void> hold;
        // The lock is stored in the entry, which keeps the owner alive until the snapshot is
        // destroyed, even if an earlier handler lets go of it.
        if (l->hasOwner && !(hold = l->owner.lock())) {
            expired = true;
            continue;
        }
        into.entries.push_back({l, std::move(hold), nullptr, this, phase});
    }
    if (expired) {
        // Done after the loop, as erasing inside it would upset the iteration.
        std::erase_if(listeners_, [](const std::shared_ptr<Listener>& l) {
            if (!l->ownerGone()) return false;
            l->removed = true;
            return true;
        });
    }
}

bool EventDispatcher::run(Snapshot& snapshot, Event& event) {
    EventDispatcher* node = nullptr;
    EventPhase phase = EventPhase::None;
    for (auto& e : snapshot.entries) {
        if (e.node != node || e.phase != phase) {
            // Tested only where the object or phase changes. If the first of two listeners on A
            // stops propagation, the second still runs and B's do not; an immediate stop ends the
            // run before the second.
            if (event.propagationStopped()) break;
            node = e.node;
            phase = e.phase;
            event.setDispatchState(nullptr, node, phase);
        }
        if (event.immediatePropagationStopped()) break;
        if (e.listener->removed) continue;
        e.listener->handler(event);
    }
    // The target is left in place, so the caller can still read it after the dispatch.
    event.setDispatchState(nullptr, nullptr, EventPhase::None);
    return !event.isDefaultPrevented();
}

bool EventDispatcher::dispatchEvent(Event& event) {
    event.setDispatchState(selfPtr(), this, EventPhase::AtTarget);
    Snapshot snapshot;
    collect(event.type(), EventPhase::AtTarget, snapshot);
    return run(snapshot, event);
}

void EventDispatcher::invokeListeners(Event& event, EventPhase phase) {
    Snapshot snapshot;
    collect(event.type(), phase, snapshot);
    // Leaves the event without a current object or phase when it returns; the stop flags stay for
    // the caller to read.
    run(snapshot, event);
}

void EventDispatcher::dispatchEnterFrame() {
    auto& list = frameList();
    Snapshot snapshot;
    snapshot.entries.reserve(list.size());
    // The whole snapshot is built before any handler runs, since a handler may register a
    // per-frame listener and so change this list.
    std::erase_if(list, [&](const FrameEntry& fe) {
        auto l = std::static_pointer_cast<Listener>(fe.listener.lock());
        if (!l || l->removed || !l->dispatcher) return true;
        std::shared_ptr<void> hold;
        if (l->hasOwner && !(hold = l->owner.lock())) {
            l->dispatcher->dropListener(l.get());
            return true;
        }
        EventDispatcher* node = l->dispatcher;
        // A shared object is held through the tick. One that is not shared may be destroyed by a
        // handler, and then its destructor's mark makes the loop below skip the entry before
        // touching the node.
        auto nodeHold = node->weak_from_this().lock(); // null only for objects that are not shared-owned
        snapshot.entries.push_back(
            {std::move(l), std::move(hold), std::move(nodeHold), node, EventPhase::AtTarget});
        return false;
    });
    for (auto& e : snapshot.entries) {
        if (e.listener->removed) continue;
        // A fresh event for each listener, so stopping propagation in one has no effect on the
        // others.
        Event event(EventType::ENTER_FRAME);
        event.setDispatchState(e.nodeHold ? e.nodeHold : e.node->selfPtr(), e.node, EventPhase::AtTarget);
        e.listener->handler(event);
    }
}

void EventDispatcher::clearEnterFrameListeners() {
    // Only the tick's list is emptied. The listeners stay registered on their objects, yet no
    // longer run each tick.
    frameList().clear();
}

std::size_t EventDispatcher::enterFrameListenerCount() {
    auto& list = frameList();
    // Counts without dropping dead entries, so it may be less than the list's size.
    return std::count_if(list.begin(), list.end(), [](const FrameEntry& fe) {
        auto l = std::static_pointer_cast<Listener>(fe.listener.lock());
        return l && !l->removed && !l->ownerGone();
    });
}

} // namespace rt
