/*
 * Fills in the settings by which the shared level kit plays this episode: bar, star rating, popup,
 * pause, hover and sounds. A field not assigned here keeps its KitSettings default.
 */
#include "levels/festoria/FestoriaKitRow.hpp"

#include "episode/EpisodeStatics.hpp"
#include "sound/catalogues/FestoriaSounds.hpp"

namespace cw::festoria {

KitSettings festoriaKitRow() {
    using S = FestoriaSounds;
    KitSettings k;
    k.episode = "Festoria";
    k.bar = BarKind::Fill;
    k.rating = RatingKind::Stars;
    k.capMargin = 80;
    k.starToLevelStar = true;
    k.levelUpSound = S::SOUND_LEVELCOMPLETE;
    // Passes the address of starFlag, so the popup works on the flag itself, not on a copy.
    k.popup.clears = &EpisodeStatics::starFlag;
    k.popup.onClick = true;
    k.popup.clickSound = S::SOUND_SELECTION;
    k.popup.clickAfterCall = true;
    k.popup.replayClearsLevelUp = false;
    k.pause.pressedFrame = true;
    k.pause.resetEachFrame = true;
    k.pause.hand = PauseHand::Hidden;
    k.pause.handOnlyWhenTaken = true;
    k.hover = Hover::FirstMoveDecides;
    k.mouseOverSound = S::SOUND_MOUSEOVER;
    k.pausedSilences = true;
    return k;
}

} // namespace cw::festoria
