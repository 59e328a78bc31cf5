#pragma once
// An animated clip: numbered frames from 1, labels, per-frame actions and timeline children.

#include "runtime/Sprite.hpp"
#include "runtime/library/Symbol.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class MovieClip : public Sprite {
public:
    MovieClip();
    ~MovieClip() override;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return symbol_ ? std::max(1, symbol_->frames) : 1; }
    // The label of the highest labelled frame at or before the playhead, or "".
    const std::string& currentLabel() const;
    // The label of the current frame only, or "".
    const std::string& currentFrameLabel() const;
    bool isPlaying() const { return playing_; }
    bool hasLabel(const std::string& label) const { return frameOfLabel(label) != 0; }
    int frameOfLabel(const std::string& label) const; // 0 when absent

    // Play and stop only set the flag; the next tick moves a playing clip on (from the last frame to 1).
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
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

    const Symbol* symbol() const { return symbol_; }
    const LibraryPtr& library() const { return library_; }
    // The look for the current frame (a frame span's override, else the symbol's), or null.
    const Look* look() const;
    Rect ownBounds() const override;
    bool ownShapeContainsLocal(Point local) const override;

    MovieClip* asMovieClip() override { return this; }

    // Arrivals counted per clip, so stale queued actions can be recognised.
    std::uint64_t arrivalCount() const { return arrivals_; }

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
    using Script = std::shared_ptr<const std::function<void()>>;
    const Symbol* symbol_ = nullptr;
    LibraryPtr library_;
    int currentFrame_ = 1;
    bool playing_ = true;
    std::uint64_t arrivals_ = 0;
    std::uint64_t advancedIn_ = 0;          // the advance that last moved it (or built it)
    std::vector<Script> scripts_;           // by frame number
    std::vector<const Placement*> pending_; // placements of the current frame still to be built
    void gotoLabel(const std::string& label, bool play);
};

} // namespace rt
