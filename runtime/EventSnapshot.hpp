#pragma once
// Listeners frozen for one dispatch: removed ones are skipped as it goes, owners are held to its end.
// Display-list dispatch collects, in order, each node of its path with the phase it runs there.

#include "runtime/EventDispatcher.hpp"

#include <memory>
#include <vector>

namespace rt {

// A list for one dispatch whose room is handed on to the next: emptied when the dispatch ends, it keeps
// its room for the next one; a dispatch inside a dispatch finds the room taken and makes its own.
template <class T> class ReusedRoom {
public:
    ReusedRoom() { items.swap(spare()); }
    ~ReusedRoom() {
        items.clear();
        if (items.capacity() > spare().capacity()) items.swap(spare());
    }
    ReusedRoom(const ReusedRoom&) = delete;
    ReusedRoom& operator=(const ReusedRoom&) = delete;
    std::vector<T> items;

private:
    static std::vector<T>& spare() {
        static auto* room = new std::vector<T>; // outlives every object destroyed at exit
        return *room;
    }
};

struct EventDispatcher::Snapshot {
    struct Entry {
        std::shared_ptr<Listener> listener;
        std::shared_ptr<void> ownerHold;
        std::shared_ptr<EventDispatcher> nodeHold; // per-frame dispatch: keeps the listener's object alive
        EventDispatcher* node;
        EventPhase phase;
    };
    ReusedRoom<Entry> room;
    std::vector<Entry>& entries = room.items;
    ~Snapshot();
};

} // namespace rt
