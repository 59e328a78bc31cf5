/*
 * Builds the level kit's settings for this episode as a plain value, starting from the defaults
 * and setting the fields listed here.
 */
#include "levels/cookaroo/CookarooKitRow.hpp"

#include "episode/EpisodeStatics.hpp"
#include "sound/catalogues/CookarooSounds.hpp"

namespace cw::cookaroo {

KitSettings cookarooKitRow() {
    using S = CookarooSounds;
    KitSettings k;
    k.episode = "Cookaroo";
    k.bar = BarKind::Step;
    k.rating = RatingKind::Stars;
    k.capMargin = 50;
    k.starToLevelStar = true;
    k.levelUpSound = S::SOUND_LEVELUP;
    k.passStopsEffects = false;
    // The gate and the flag to clear are one member; the popup's star clip sets it when the stars
    // shown equal the rating.
    k.popup.gate = &EpisodeStatics::starFlag;
    k.popup.clears = &EpisodeStatics::starFlag;
    k.popup.clickSound = S::SOUND_SELECTION;
    k.pause.resetEachFrame = true;
    k.hover = Hover::FirstMoveDecides;
    k.mouseOverSound = S::SOUND_MOUSEOVER;
    k.hintHandNone = "blank";
    return k;
}

} // namespace cw::cookaroo
