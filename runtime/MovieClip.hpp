#pragma once
// An animated clip: numbered frames from 1, labels, per-frame actions and timeline children.

#include "runtime/Sprite.hpp"
#include "runtime/library/Symbol.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace rt {

class MovieClip : public Sprite {
public:
    MovieClip();
    ~MovieClip() override;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const;
    // The label of the highest labelled frame at or before the playhead, or "".
    std::string currentLabel() const;
    // The label of the current frame only, or "".
    std::string currentFrameLabel() const;
    bool isPlaying() const { return playing_; }
    bool hasLabel(const std::string& label) const;
    int frameOfLabel(const std::string& label) const; // 0 when absent

    void play();
    void stop();
    // Go-tos act at once, inside the call; the frame already shown is no arrival. An unknown label is
    // reported with the clip's path and the label, and nothing moves.
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void nextFrame();
    void prevFrame();

    const Symbol* symbol() const { return symbol_; }
    const LibraryPtr& library() const { return library_; }
    // The look for the current frame (a frame span's override, else the symbol's), or null.
    const Look* look() const;
    Rect ownBounds() const override;
    bool ownShapeContains(Point stagePoint) const override;

    MovieClip* asMovieClip() override { return this; }

    // Arrivals counted per clip, so stale queued actions can be recognised.
    std::uint64_t arrivalCount() const { return arrivals_; }

protected:
    // A behaviour class registers at most one action per frame, in its constructor.
    void addFrameScript(int frame, std::function<void()> action);
    // The construction body: runs after the frame-1 children exist and before the frame-1 action.
    virtual void construct() {}

private:
    friend class ClassSpace;
    friend class Stage;
    friend class Timeline;
    const Symbol* symbol_ = nullptr;
    LibraryPtr library_;
    int currentFrame_ = 1;
    bool playing_ = true;
    std::uint64_t arrivals_ = 0;
    std::map<int, std::function<void()>> scripts_;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

} // namespace rt
