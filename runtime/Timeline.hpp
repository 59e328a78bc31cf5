#pragma once
// Moves playheads: applies a symbol's placements on each arrival, builds instances in their set order and
// runs or queues frame actions. Used by clips, the class space and the stage, not by game code.

#include "runtime/library/Symbol.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace rt {

class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class Stage;

class Timeline {
public:
    // Building a constructed clip: bind it to its symbol (may be null), build its frame-1 placements
    // bottom to top by these same steps, run its construction body, then schedule its frame-1 action.
    static void build(MovieClip& clip, const Symbol* symbol, LibraryPtr library);
    // An arrival at `frame` (already clamped); the frame already shown does nothing.
    static void moveTo(MovieClip& clip, int frame);

    // Phase 1 of a tick: every playing clip of the attached tree moves one frame; the actions reached are
    // queued. Phase 3: the queue runs, skipping clips detached or moved on since.
    static void advance(Stage& stage);
    static void runQueue();
    static bool advancing();
    static void reset();

    // What the advance moves, counted per container so that it passes over subtrees where nothing
    // plays: a clip's playing flag, and a child added to or removed from a container.
    static void setPlaying(MovieClip& clip, bool playing);
    static void childAdded(DisplayObjectContainer& parent, DisplayObject& child);
    static void childRemoved(DisplayObjectContainer& parent, DisplayObject& child);
    // Before any change to a child list: the marks the advance still owes to that list, and to the list
    // that holds it, are given first.
    static void listChanging(DisplayObjectContainer& container);

    // Frame actions nested deeper than this are reported and not run.
    static constexpr int MAX_NESTING = 32;

private:
    static void bind(MovieClip& clip, const Symbol* symbol, LibraryPtr library);
    static void finish(MovieClip& clip);
    static void buildPending(MovieClip& clip, std::uint64_t stamp);
    static bool removeLeaving(MovieClip& clip, std::uint64_t stamp);
    static void instantiate(MovieClip& parent, const Placement& placement);
    static void schedule(MovieClip& clip, std::uint64_t stamp);
    static bool hasActions(const MovieClip& clip);
    static void runActions(MovieClip& clip);
    static void walk(DisplayObjectContainer& container);
    static void walkFrom(DisplayObjectContainer& container, std::size_t i);
    static void visit(DisplayObjectContainer& container, std::size_t i, std::uint64_t serial);
    static void step(DisplayObjectContainer& container, std::size_t i, MovieClip* moving,
                     DisplayObjectContainer& inner, std::uint64_t serial);
    static void planStops(DisplayObjectContainer& container);
    static void giveOwedMarks(DisplayObjectContainer& container);
    static bool moves(const MovieClip& clip);
    static void movesChanged(MovieClip& clip);
    static std::size_t movingIn(DisplayObject& o);
    static void countMoving(DisplayObjectContainer* from, std::ptrdiff_t delta);
    static void markPassed(DisplayObject& o, std::uint64_t serial);
    static bool passedOver(DisplayObject& o, std::uint64_t serial);
};

} // namespace rt
