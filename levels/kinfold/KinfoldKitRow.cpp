/*
 * Takes the shared smiley-fill row with Kinfold's level-up sound, then sets the popup's click
 * sound, the hover rule and the mouse-over sound.
 */
#include "levels/kinfold/KinfoldKitRow.hpp"

#include "episode/kit/KitRows.hpp"
#include "sound/catalogues/KinfoldSounds.hpp"

namespace cw::kinfold {

KitSettings kinfoldKitRow() {
    using S = KinfoldSounds;
    KitSettings k = kitrows::smileyFill("Kinfold", S::SOUND_LEVELUP);
    k.popup.clickSound = S::SOUND_SELECTION;
    k.hover = Hover::FirstMoveDecides;
    k.mouseOverSound = S::SOUND_MOUSEOVER;
    return k;
}

} // namespace cw::kinfold
