#include "levels/cradlewee/CradleweeKitRow.hpp"

#include "episode/kit/KitRows.hpp"

namespace cw::cradlewee {

KitSettings cradleweeKitRow() {
    KitSettings k = kitrows::smileyFill("Cradlewee", -1);
    k.popup.stopFrame = 10;
    k.popup.clickSound = -1; // Next asks for the click cue, which is silent once the level has ended
    k.popup.nextReadyLabel = "unlocked";
    k.pause.ignoredOnWinLabel = true;
    k.penalty = Penalty::EachOpenAsker;
    k.raiseCopy = true;
    k.raiseHand = true;
    k.busyStopsTaps = true;
    k.linkButtons = true;
    k.tapOrder = TapOrder::TapsAtPick;
    k.winReleases = true;
    k.hintHand = "hand";
    return k;
}

} // namespace cw::cradlewee
