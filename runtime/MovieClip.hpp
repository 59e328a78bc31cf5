#pragma once
// An animated clip: numbered frames from 1, labels, per-frame actions and timeline children.
// Its playhead, symbol binding and frame actions are kept in MovieClip::State (runtime/MovieClipState.hpp),
// which only the runtime's clip and timeline code read: a change to them recompiles the runtime, not every
// class that derives from a clip. The state lives inside the clip, in room reserved here, so reading it
// costs no pointer and no allocation of its own on the per-frame path.

#include "runtime/Sprite.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace rt {

// A symbol a clip will soon show in place of what it shows now, built at the clip's place.
struct ComingScreen {
    const Symbol* symbol = nullptr;
    LibraryPtr library;
};

class MovieClip : public Sprite {
public:
    MovieClip();
    ~MovieClip() override;

    int currentFrame() const;
    int totalFrames() const;
    // The label of the highest labelled frame at or before the playhead, or "".
    const std::string& currentLabel() const;
    // The label of the current frame only, or "".
    const std::string& currentFrameLabel() const;
    bool isPlaying() const;
    bool hasLabel(const std::string& label) const { return frameOfLabel(label) != 0; }
    int frameOfLabel(const std::string& label) const; // 0 when absent

    // Play and stop only set the flag; the next tick moves a playing clip on (from the last frame to 1).
    void play();
    void stop();
    // Go-tos act at once, inside the call: the playhead moves, the timeline is applied, new instances run
    // their first actions, then the frame's action runs. The frame already shown is no arrival. Numbers
    // are clamped to 1..totalFrames; an unknown label is reported with the clip's path and the label, and
    // nothing moves.
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    // One frame on or back, stopped; on the last (first) frame it stays put without arriving.
    void nextFrame();
    void prevFrame();

    const Symbol* symbol() const;
    const LibraryPtr& library() const;
    // What this clip hands over to by itself, inside a tick (a scene that switches to the next), or null.
    // Where frames are painted its first screen is made in the gaps before, as a tapped-to screen's is.
    virtual const ComingScreen* comingScreen() const { return nullptr; }
    // The look for the current frame (a frame span's override, else the symbol's), or null.
    const Look* look() const;
    Rect ownBounds() const override;
    bool ownShapeContainsLocal(Point local) const override;

    // Arrivals counted per clip, so stale queued actions can be recognised.
    std::uint64_t arrivalCount() const;

protected:
    // A behaviour class registers at most one action per frame, usually in its constructor; a second
    // registration for the same frame replaces the first, an empty function removes it. The art's own
    // library actions of that frame run first.
    void addFrameScript(int frame, std::function<void()> action);
    // The construction body: runs after the frame-1 children exist and before the frame-1 action.
    virtual void construct() {}

private:
    friend class ClassSpace;
    friend class Stage;
    friend class Timeline;
    struct State;
    // Bytes and alignment for the state; the constructor checks that it fits.
    static constexpr std::size_t STATE_ROOM = 128, STATE_ALIGN = 8;
    alignas(STATE_ALIGN) std::byte stateRoom_[STATE_ROOM];
    inline State& clipState();
    inline const State& clipState() const;
    void gotoLabel(const std::string& label, bool play);
};

} // namespace rt
