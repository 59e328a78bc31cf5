/*
 * Fills the kit's settings row for this episode and returns it by value; a field not assigned here
 * keeps the default that KitSettings gives it.
 */
#include "levels/cradlewee1/Cradlewee1KitRow.hpp"

#include "episode/EpisodeStatics.hpp"
#include "episode/kit/KitRows.hpp"
#include "sound/catalogues/Cradlewee1Sounds.hpp"

namespace cw::cradlewee1 {

KitSettings cradlewee1KitRow() {
    using S = Cradlewee1Sounds;
    KitSettings k;
    k.episode = "Cradlewee1";
    k.bar = BarKind::Step;
    k.rating = RatingKind::Stars;
    k.capMargin = 50;
    k.bonusField = "happyScore";
    k.starToLevelStar = true;
    k.levelUpSound = S::SOUND_LEVELUP;
    k.passClearsGate = true;
    // The popup is gated by the same flag it clears, so one field both lets it through and records
    // that it is done.
    k.popup.gate = &EpisodeStatics::starFlag;
    k.popup.clears = &EpisodeStatics::starFlag;
    k.popup.clickSound = S::SOUND_SELECTION;
    k.popup.replayMark = &EpisodeStatics::isReplay;
    k.pause = kitrows::parkingPause(false);
    return k;
}

} // namespace cw::cradlewee1
