#pragma once
// The stage drawn into one 800 by 480 picture: what the window presents and what shots save. The
// drawing is the picture module's (PictureModule.hpp), opened on the first call that draws or reads the
// picture; until then asking what was drawn finds nothing.

#include "runtime/Geometry.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace app {

class StagePainting;

class StagePicture {
public:
    StagePicture();
    ~StagePicture();
    StagePicture(const StagePicture&) = delete;
    StagePicture& operator=(const StagePicture&) = delete;

    // Draws the stage as it is now, repainting only what changed; false when nothing did.
    bool draw();
    // What the last drawing made on the spot: rasters the cache lacked and glow halos it composed.
    int lastRasters() const;
    int lastHalos() const;
    // Where the drawings since the last call changed the picture (whole pixels), then forgets them. The
    // first call starts the count and finds nothing: its caller shows the whole picture first.
    std::vector<rt::Rect> takeChangedAreas();
    // Each drawing is compared with a full repaint of the same frame; a difference is reported as a
    // problem naming the frame and the pixels that differ (a test of the partial repaint).
    void checkAgainstFullRepaint(bool on);
    // Every library registered from now on has its looks prepared ahead of their first frame. False when
    // the picture module does not open: nothing can be drawn.
    bool prepareLooks();
    // With prepareLooks on: makes what the stage would show now ready to draw, so that a screen built in
    // the gap (a module's first screen after its load, a level's after the tap that starts it) shows from
    // the cache and its first frame only blits. The front ends call it at the end of every gap; where
    // nothing is missing it costs one recording of the stage.
    void prepareScreen();
    // The last drawing: 800 by 480 pixels, 0xAARRGGBB, rows top to bottom without padding.
    const std::uint32_t* pixels() const;
    // Saves the last drawing as a PNG, making missing folders; an error text, empty on success.
    std::string savePng(const std::string& file) const;

private:
    // The module's painting, made on first use (drawn once then as the stage is); null when the module
    // does not open.
    StagePainting* painting() const;
    mutable std::unique_ptr<StagePainting> painting_;
    mutable bool opened_ = false;
};

} // namespace app
