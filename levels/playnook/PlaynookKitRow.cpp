/*
 * Fills the one row of kit settings that the nursery levels run under. A field not assigned here
 * keeps the default of KitSettings.
 */
#include "levels/playnook/PlaynookKitRow.hpp"

#include "episode/EpisodeStatics.hpp"
#include "sound/catalogues/PlaynookSounds.hpp"

namespace cw::playnook {

KitSettings playnookKitRow() {
    using S = PlaynookSounds;
    KitSettings k;
    k.episode = "Playnook";
    k.form = LevelForm::Hint;
    k.bar = BarKind::Step;
    k.rating = RatingKind::Smileys;
    k.capMargin = 80;
    k.starToCount = true;
    k.levelUpSound = S::SOUND_LEVELUP;
    k.setsIsLevelUp = false;
    k.popup.clears = &EpisodeStatics::clickLevelup;
    k.popup.clickSound = S::SOUND_CLICK;
    // The same sound that levelUpSound names above: a change to one of them belongs in both.
    k.popup.nextStopsFirst = S::SOUND_LEVELUP;
    k.popup.replayMark = &EpisodeStatics::isReplayCalled;
    k.popup.leavingClicks = false; // Replay's and Home's click is a cue, silent once the popup is up
    k.pause.disabledWhileCarrying = true;
    k.pause.resetEachFrame = true;
    k.penalty = Penalty::EachOpenAsker;
    k.parkX = -700;
    k.handCursor = "bighand";
    k.hintHand = "hand";
    k.winDelay = 20;
    k.orderedCalls = true;
    k.wrongDrops = true;
    k.hintHidesCursor = true;
    k.hintRaisesHand = true;
    // Matched by name, so these must stay equal to the names on stage; "hint" is also the
    // heroine's bubble in her asker row.
    k.inertNames = {"hint", "scoreText", "txtTime", "gameBar", "krowelHub"};
    k.unnamedInert = true;
    return k;
}

} // namespace cw::playnook
