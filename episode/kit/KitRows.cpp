/*
 * Builds the starting rows of kit settings; smileyFill takes its pause from parkingPause, and
 * fields not set here keep their defaults.
 */
#include "episode/kit/KitRows.hpp"

namespace cw::kitrows {

PauseRule parkingPause(bool pressedFrame) {
    PauseRule p;
    p.refusedWhilePopup = true;
    p.pressedFrame = pressedFrame;
    // Tied to pressedFrame, so a button sent to its pressed frame is also brought back.
    p.resetEachFrame = pressedFrame;
    p.hand = PauseHand::HiddenParkedStopped;
    return p;
}

KitSettings smileyFill(const char* episode, int levelUpSound) {
    KitSettings k;
    k.episode = episode;
    k.bar = BarKind::Fill;
    k.rating = RatingKind::Smileys;
    k.bonusField = "happyScore";
    k.starToCount = true;
    k.smileyClip = SMILEY_CLIP;
    k.levelUpSound = levelUpSound;
    k.popup.buttons = Buttons::Next;
    k.pause = parkingPause(true);
    return k;
}

} // namespace cw::kitrows
