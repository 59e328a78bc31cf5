/*
 * Stops a clip on a label cheaply when asked each frame, by remembering the last label's frame.
 */
#include "episode/kit/LabelHold.hpp"

#include "runtime/MovieClip.hpp"

namespace cw {

void LabelHold::stopOn(rt::MovieClip& clip, const std::string& label) {
    const rt::LibraryPtr& library = clip.library();
    // Neither owner ordering before the other means the same library, which is tested without
    // locking the weak pointer.
    const bool known = symbol_ && clip.symbol() == symbol_ && !library_.owner_before(library) &&
                       !library.owner_before(library_) && label_ == label;
    if (!known) {
        library_ = library;
        symbol_ = clip.symbol();
        label_ = label;
        frame_ = clip.frameOfLabel(label);
    }
    if (frame_ != 0 && !clip.isPlaying() && clip.currentFrame() == frame_) return;
    clip.gotoAndStop(label);
}

} // namespace cw
