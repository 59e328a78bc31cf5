/*
 * Takes the shared smileyFill row under the episode's name with its level-up sound, then sets the
 * popup, hover, copy and release fields that are its own. Fields not assigned here keep what
 * smileyFill gave them.
 */
#include "levels/kinmuddle/KinmuddleKitRow.hpp"

#include "episode/kit/KitRows.hpp"
#include "sound/catalogues/KinmuddleSounds.hpp"

namespace cw::kinmuddle {

KitSettings kinmuddleKitRow() {
    using S = KinmuddleSounds;
    KitSettings k = kitrows::smileyFill("Kinmuddle", S::SOUND_LEVELUP);
    k.popup.stopFrame = 15;
    k.popup.clickSound = S::SOUND_SELECTION;
    k.popup.nextStopsFirst = S::SOUND_MOUSEOVER;
    k.popup.nextReadyLabel = "unlocked";
    k.hover = Hover::AnyMoveOnto;
    k.mouseOverSound = S::SOUND_MOUSEOVER;
    k.raiseCopy = true;
    k.raiseHand = true;
    k.busyStopsTaps = true;
    k.winReleases = true;
    k.hintHand = "hand";
    return k;
}

} // namespace cw::kinmuddle
