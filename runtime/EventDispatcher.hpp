#pragma once
// Listener registry of one object: registration by type, phase and priority, duplicate keys, owners.
// Per-frame listeners, wherever registered, also form one process-wide list that the stage runs each tick.

#include "runtime/Event.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

using ListenerId = std::uint64_t;
using Handler = std::function<void(Event&)>;

struct ListenerOptions {
    bool capture = false;
    int priority = 0;
    // Identifies the handler for duplicate detection: registering the same (type, key, phase) twice on one
    // object has no further effect and returns the first id. Empty: every registration is new.
    std::string key;
    // When set, the listener runs only while its owner is alive (a handler that captures another object).
    std::weak_ptr<void> owner;
    bool hasOwner = false;
};

class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Listeners of one object run by priority (higher first), then in registration order. Registering
    // never keeps this object or the owner alive.
    ListenerId addEventListener(const std::string& type, Handler handler, ListenerOptions options = {});
    // Convenience: a keyed registration (duplicates ignored).
    ListenerId addEventListener(const std::string& type, const std::string& key, Handler handler);
    void removeEventListener(ListenerId id);
    // Removes the keyed registration; removing an absent one does nothing.
    void removeEventListener(const std::string& type, const std::string& key, bool capture = false);
    bool hasEventListener(const std::string& type) const;
    void removeAllEventListeners();

    // Dispatches to this object alone (display objects override to walk the display list).
    virtual bool dispatchEvent(Event& event);

    // Runs this object's listeners of one phase (Capturing: capture listeners; AtTarget, Bubbling: the
    // others) for an event already being dispatched, on a snapshot taken now.
    void invokeListeners(Event& event, EventPhase phase);

    // The per-frame event of a tick: every per-frame listener of every live object, attached or not, by
    // priority, then registration order, on a snapshot (one added now first runs next tick).
    static void dispatchEnterFrame();
    static void clearEnterFrameListeners(); // the stage's reset
    static std::size_t enterFrameListenerCount();

    // Listeners frozen for one dispatch (runtime/EventSnapshot.hpp, for the dispatching code alone).
    struct Snapshot;
    void collect(const std::string& type, EventPhase phase, Snapshot& into);
    // Runs a snapshot, honouring both kinds of stopped propagation; true unless the default was prevented.
    static bool run(Snapshot& snapshot, Event& event);

protected:
    // A pointer to this object that keeps it alive when it is shared-owned, and a non-owning one otherwise
    // (an object under construction, or one on the stack).
    std::shared_ptr<EventDispatcher> selfPtr();

private:
    struct Listener;
    std::vector<std::shared_ptr<Listener>> listeners_;
    void dropListener(const Listener* listener);
};

} // namespace rt
