#pragma once
// Listener registry of one object: registration by type, phase and priority, duplicate keys, owners.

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

    // Runs this object's listeners of one phase for an event already being dispatched.
    void invokeListeners(Event& event, EventPhase phase);

private:
    struct Listener;
    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace rt
