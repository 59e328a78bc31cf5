/*
 * Fills Kinouting's kit settings by value: how its levels show progress, rate with stars, sound,
 * open popups and pause.
 */
#include "levels/kinouting/KinoutingKitRow.hpp"

#include "episode/EpisodeStatics.hpp"
#include "episode/kit/KitRows.hpp"
#include "sound/catalogues/KinoutingSounds.hpp"

namespace cw::kinouting {

KitSettings kinoutingKitRow() {
    using S = KinoutingSounds;
    KitSettings k;
    k.episode = "Kinouting";
    k.bar = BarKind::Step;
    k.rating = RatingKind::Stars;
    k.capMargin = 50;
    k.bonusField = "happyScore";
    k.starToCount = true;
    k.levelUpSound = S::SOUND_LEVELUP;
    k.setsIsLevelUp = false;
    k.barGainChild = "heartMc";
    // This and replayMark below point to members of EpisodeStatics instead of holding values, so
    // the row itself carries no state of the run.
    k.popup.clears = &EpisodeStatics::starFlag;
    k.popup.clickSound = S::SOUND_SELECTION;
    k.popup.leavingStopsEffects = false;
    k.popup.replayMark = &EpisodeStatics::replayFlag;
    k.pause = kitrows::parkingPause(false);
    return k;
}

} // namespace cw::kinouting
