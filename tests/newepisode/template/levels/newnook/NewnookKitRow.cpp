/*
 * Starts from the shared smiley-fill row and then overrides single fields; the overrides must come
 * after it, as it fills the whole row.
 */
#include "levels/newnook/NewnookKitRow.hpp"

#include "episode/kit/KitRows.hpp"
#include "sound/catalogues/NewnookSounds.hpp"

namespace cw::newnook {

KitSettings newnookKitRow() {
    using S = NewnookSounds;
    KitSettings k = kitrows::smileyFill("Newnook", S::SOUND_LEVELUP);
    k.popup.clickSound = S::SOUND_SELECTION;
    k.tapOrder = TapOrder::TapsAtPick;
    k.winReleases = true;
    return k;
}

} // namespace cw::newnook
