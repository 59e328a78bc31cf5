/*
 * Runs the level-up popup and the two score animations inside it, all driven by frame scripts. The
 * popup waits unseen on frame 1, is shown and counted on frame 2, and on frame 16 starts the stars
 * and the heroine. Both animations read the shared star rating as they play and stop at the frame
 * that belongs to it.
 */
#include "PopupClips.hpp"

#include "Kinouting.hpp"

#include "sound/SoundController.hpp"
#include "sound/catalogues/KinoutingSounds.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/services/HostApi.hpp"
#include "runtime/services/Services.hpp"

namespace cw::kinouting {
namespace {

using S = KinoutingSounds;

int rating() {
    // The statics' value is cut to a whole number, since the clips compare it with 1, 2 and 3.
    return static_cast<int>(Kinouting::statics().star);
}

void playSound(int id) {
    if (auto& sounds = Kinouting::statics().soundController) sounds->playSound(id);
}

void showCursor() {
    if (rt::services().cursor) rt::services().cursor->show();
}

} // namespace

Levelup_183::Levelup_183() : LevelUpPopup(16) {}

void Levelup_183::construct() {
    LevelUpPopup::construct();
    addFrameScript(1, [this] {
        stop();
        showCursor();
        mouseEnabled = false;
        mouseChildren = true;
        visible = false; // closed: its score box waits, filled in before the popup plays
    });
    addFrameScript(2, [this] {
        visible = true;
        countView();
    });
    addFrameScript(16, [this] { atRest(); });
    // Once the popup plays on past its rest, neither it nor its children take input.
    addFrameScript(17, [this] {
        mouseEnabled = false;
        mouseChildren = false;
    });
}

// Popup, level, container, episode, host: one more popup view when the fourth ancestor is the host.
void Levelup_183::countView() {
    // `parent()` is already the first ancestor, so three more steps reach the fourth; a shorter
    // chain ends in null and counts nothing.
    rt::DisplayObjectContainer* node = parent();
    for (int i = 1; node && i < 4; ++i)
        node = node->parent();
    if (!node || !node->asMovieClip()) return;
    if (auto* host = dynamic_cast<rt::HostApi*>(node)) host->showPopup();
}

void Levelup_183::atRest() {
    stop();
    showCursor();
    mouseEnabled = true;
    auto& nuvi = mc("scoreBox.nuvi");
    // The figure moves to frame 2 here; PopupHeroine later steps it from there to frame 3.
    nuvi.gotoAndStop(2);
    // Nothing else would start them: the rating's animations play from here.
    nuvi.mc("heroine").gotoAndPlay(2);
    mc("scoreBox.stars").gotoAndPlay(2);
}

void PopupStars::construct() {
    addFrameScript(1, [this] { stop(); });
    // A rating of 3 plays its one sound here and passes frame 8 silently. A rating of 2 plays
    // SOUND_STAR1 here and SOUND_STAR2 on frame 8; a rating of 1 has stopped on frame 7 before
    // that.
    addFrameScript(2, [] { playSound(rating() == 3 ? S::SOUND_STAR3 : S::SOUND_STAR1); });
    addFrameScript(8, [] {
        if (rating() != 3) playSound(S::SOUND_STAR2);
    });
    for (const auto& [frame, stars] : {std::pair{7, 1}, std::pair{12, 2}, std::pair{16, 3}})
        addFrameScript(frame, [this, stars] {
            if (rating() != stars) return;
            Kinouting::statics().starFlag = true;
            stop();
        });
}

void PopupHeroine::construct() {
    auto onHolder = [this] {
        stop();
        if (auto* holder = parent() ? parent()->asMovieClip() : nullptr)
            holder->gotoAndStop(holder->currentFrame() + 1);
    };
    addFrameScript(1, [this] { stop(); });
    addFrameScript(7, [onHolder] {
        if (rating() == 1) onHolder();
    });
    addFrameScript(12, [onHolder] {
        if (rating() == 2) onHolder();
    });
    // No rating is tested here: whatever did not stop on frame 7 or 12 ends on this frame.
    addFrameScript(18, onHolder);
}

void registerPopupClips(const rt::LibraryPtr& library) {
    auto& space = rt::ClassSpace::shared();
    space.registerClass<Levelup_183>("Levelup_183", library);
    space.registerClass<PopupStars>("star_appe4_02_197", library);
    space.registerClass<PopupHeroine>("Mc_BabynarmalLEVALAPANIMATION_186", library);
}

} // namespace cw::kinouting
