#pragma once
// A clip's timeline state: its binding to a library symbol, the playhead, the frame actions its class
// registered and the placements still to build. Read by the clip's own code and the timeline only.

#include "runtime/MovieClip.hpp"
#include "runtime/library/Symbol.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <vector>

namespace rt {

struct MovieClip::State {
    using Script = std::shared_ptr<const std::function<void()>>;
    const Symbol* symbol = nullptr;
    LibraryPtr library;
    int currentFrame = 1;
    bool playing = true;
    std::uint64_t arrivals = 0;
    std::uint64_t advancedIn = 0;          // the advance that last moved it (or built it)
    std::vector<Script> scripts;           // by frame number
    std::vector<const Placement*> pending; // placements of the current frame still to be built
    // The current label as last read and the frame it was read on (0: none read since the binding); the
    // symbol's labels do not change once it is bound, and game code asks every frame.
    mutable const std::string* label = nullptr;
    mutable int labelFrame = 0;

    int totalFrames() const { return symbol ? std::max(1, symbol->frames) : 1; }
};

// Built in the clip's reserved room and destroyed with the clip (MovieClip.cpp).
inline MovieClip::State& MovieClip::clipState() {
    return *std::launder(reinterpret_cast<State*>(stateRoom_));
}
inline const MovieClip::State& MovieClip::clipState() const {
    return *std::launder(reinterpret_cast<const State*>(stateRoom_));
}

} // namespace rt
