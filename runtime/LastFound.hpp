#pragma once
// Remembers the answer to a costly question about one object (a cast across libraries, say) for as long
// as that very object lives. The address alone is not enough: a new object may take a freed one's place.

#include "runtime/EventDispatcher.hpp"

#include <memory>

namespace rt {

template <class Answer> class LastFound {
public:
    // `ask()` runs only when `object` is not the object of the answer kept. An object not held by a
    // shared pointer cannot be followed, and is asked about every time.
    template <class Ask> Answer get(const EventDispatcher* object, Ask ask) {
        if (object != object_ || alive_.expired()) {
            object_ = object;
            alive_ = object ? object->weak_from_this() : std::weak_ptr<const EventDispatcher>();
            answer_ = ask();
        }
        return answer_;
    }

private:
    const EventDispatcher* object_ = nullptr;
    std::weak_ptr<const EventDispatcher> alive_;
    Answer answer_{};
};

} // namespace rt
