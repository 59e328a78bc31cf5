#pragma once
// Listeners frozen for one dispatch: removed ones are skipped as it goes, owners are held to its end.
// Display-list dispatch collects, in order, each node of its path with the phase it runs there.

#include "runtime/EventDispatcher.hpp"

#include <memory>
#include <vector>

namespace rt {

struct EventDispatcher::Snapshot {
    struct Entry {
        std::shared_ptr<Listener> listener;
        std::shared_ptr<void> ownerHold;
        std::shared_ptr<EventDispatcher> nodeHold; // per-frame dispatch: keeps the listener's object alive
        EventDispatcher* node;
        EventPhase phase;
    };
    std::vector<Entry> entries;
    ~Snapshot();
};

} // namespace rt
