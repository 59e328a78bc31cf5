/*
 * Turns table rows into live clips: registerClips gives the library a factory for each symbol, the
 * factory hands the clip its row, and construct hooks the row's actions to their frames. The row
 * is held by reference from registration to the last frame action, so a table that is moved,
 * resized or destroyed leaves those references dangling.
 */
#include "LevelClip.hpp"

#include "Cookaroo.hpp"

#include "episode/EpisodeStatics.hpp"
#include "runtime/ClassSpace.hpp"
#include "sound/SoundController.hpp"

namespace cw {

// The parent is step 1 and its parent step 2; a count below 1 still gives the parent, and running
// off the top gives null.
rt::DisplayObjectContainer* LevelClip::ancestor(int steps) const {
    rt::DisplayObjectContainer* node = parent();
    for (int i = 1; node && i < steps; ++i)
        node = node->parent();
    return node;
}

rt::MovieClip* LevelClip::parentClip() const {
    return parent() ? parent()->asMovieClip() : nullptr;
}

void LevelClip::construct() {
    for (const auto& [frame, action] : row_.frames)
        addFrameScript(frame, [this, &action] { action(*this); });
}

void registerClips(const rt::LibraryPtr& library, const std::vector<ClipRow>& rows) {
    for (const ClipRow& row : rows)
        rt::ClassSpace::shared().registerClass(
            row.symbol, [&row] { return std::make_shared<LevelClip>(row); }, library);
}

ClipAction stopHere() {
    return [](LevelClip& c) { c.stop(); };
}

ClipAction input(bool self, bool children) {
    return [self, children](LevelClip& c) {
        c.mouseEnabled = self;
        c.mouseChildren = children;
    };
}

ClipAction childrenOff() {
    return [](LevelClip& c) { c.mouseChildren = false; };
}

ClipAction playFrom(std::string label) {
    return [label = std::move(label)](LevelClip& c) { c.gotoAndPlay(label); };
}

ClipAction all(std::initializer_list<ClipAction> actions) {
    return [list = std::vector<ClipAction>(actions)](LevelClip& c) {
        for (const auto& a : list)
            a(c);
    };
}

void stopSoundNow(int id) {
    if (auto& sound = Cookaroo::statics().soundController) sound->stopSound(id);
}

} // namespace cw
