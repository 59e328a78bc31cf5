/*
 * Fills the level kit's settings row for this episode: hint-form levels with a step bar and a
 * smiley rating, and the popup, pause and hint-hand choices. It is returned by value, and
 * cradleweeBaby2Kit() keeps the one copy that the levels are built with.
 */
#include "levels/cradleweebaby2/CradleweeBaby2KitRow.hpp"

#include "episode/EpisodeStatics.hpp"
#include "episode/kit/KitRows.hpp"
#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

namespace cw::cradleweebaby2 {

KitSettings cradleweeBaby2KitRow() {
    using S = CradleweeBaby2Sounds;
    KitSettings k;
    k.episode = "CradleweeBaby2";
    k.form = LevelForm::Hint;
    k.bar = BarKind::Step;
    k.rating = RatingKind::Smileys;
    k.starToCount = true;
    k.smileyClip = kitrows::SMILEY_CLIP;
    k.levelUpSound = S::SOUND_LEVELUP;
    k.setsIsLevelUp = false;
    // gate and clears point to the same statics member, so the flag that is tested is also the one
    // that gets cleared. The row holds member pointers, not values, and has no state of its own.
    k.popup.gate = &EpisodeStatics::clickLevelup;
    k.popup.clears = &EpisodeStatics::clickLevelup;
    k.popup.clickSound = S::SOUND_CLICK;
    k.popup.leavingClicks = false; // Replay and Home ask for the click cue, silent after the level's end
    k.popup.replayMark = &EpisodeStatics::isReplayCalled;
    k.pause.refusedWhileCarrying = false;
    k.pause.refusedWhileClickable = true;
    k.pause.needsStartPause = true;
    k.pause.pressedFrame = true;
    k.pause.resetEachFrame = true;
    k.pause.hand = PauseHand::Hidden;
    k.penalty = Penalty::Never;
    k.parkX = -700;
    k.handCursor = "bighand";
    k.hintHand = "hand";
    k.winDelay = 40;
    k.wrongDrops = false;
    k.hintTimesOut = true;
    k.releaseResetsHintHand = true;
    k.bubbleShownAtPost = true;
    return k;
}

} // namespace cw::cradleweebaby2
