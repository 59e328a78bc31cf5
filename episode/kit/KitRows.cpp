#include "episode/kit/KitRows.hpp"

#include "episode/EpisodeStatics.hpp"
#include "sound/catalogues/CookarooSounds.hpp"
#include "sound/catalogues/Cradlewee1Sounds.hpp"
#include "sound/catalogues/CradleweeBaby2Sounds.hpp"
#include "sound/catalogues/FestoriaSounds.hpp"
#include "sound/catalogues/KinfoldSounds.hpp"
#include "sound/catalogues/KinmuddleSounds.hpp"
#include "sound/catalogues/KinoutingSounds.hpp"
#include "sound/catalogues/PlaynookSounds.hpp"

namespace cw::kitrows {

namespace {

constexpr const char* SMILEY = "levelUp.scoreBox.mySmiley";

// The pause of the episodes that hide, park and stop the hand cursor at every tap.
PauseRule parkingPause(bool pressedFrame) {
    PauseRule p;
    p.refusedWhilePopup = true;
    p.pressedFrame = pressedFrame;
    p.resetEachFrame = pressedFrame;
    p.hand = PauseHand::HiddenParkedStopped;
    return p;
}

// The fill-bar episodes rated by a still smiley, with the bonus in happyScore and no cap.
KitSettings smileyFill(const char* episode, int levelUpSound) {
    KitSettings k;
    k.episode = episode;
    k.bar = BarKind::Fill;
    k.rating = RatingKind::Smileys;
    k.bonusField = "happyScore";
    k.starToCount = true;
    k.smileyClip = SMILEY;
    k.levelUpSound = levelUpSound;
    k.popup.buttons = Buttons::Next;
    k.pause = parkingPause(true);
    return k;
}

} // namespace

KitSettings festoria() {
    using S = FestoriaSounds;
    KitSettings k;
    k.episode = "Festoria";
    k.bar = BarKind::Fill;
    k.rating = RatingKind::Stars;
    k.capMargin = 80;
    k.starToLevelStar = true;
    k.levelUpSound = S::SOUND_LEVELCOMPLETE;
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

KitSettings playnook() {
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
    k.inertNames = {"hint", "scoreText", "txtTime", "gameBar", "krowelHub"};
    k.unnamedInert = true;
    return k;
}

KitSettings cookaroo() {
    using S = CookarooSounds;
    KitSettings k;
    k.episode = "Cookaroo";
    k.bar = BarKind::Step;
    k.rating = RatingKind::Stars;
    k.capMargin = 50;
    k.starToLevelStar = true;
    k.levelUpSound = S::SOUND_LEVELUP;
    k.passStopsEffects = false;
    k.popup.gate = &EpisodeStatics::starFlag;
    k.popup.clears = &EpisodeStatics::starFlag;
    k.popup.clickSound = S::SOUND_SELECTION;
    k.pause.resetEachFrame = true;
    k.hover = Hover::FirstMoveDecides;
    k.mouseOverSound = S::SOUND_MOUSEOVER;
    k.hintHandNone = "blank";
    return k;
}

KitSettings cradlewee() {
    KitSettings k = smileyFill("Cradlewee", -1);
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

KitSettings cradlewee1() {
    using S = Cradlewee1Sounds;
    KitSettings k;
    k.episode = "Cradlewee1";
    k.bar = BarKind::Step;
    k.rating = RatingKind::Stars;
    k.capMargin = 50;
    k.bonusField = "happyScore";
    k.record = Record::ScoreArr;
    k.starToLevelStar = true;
    k.levelUpSound = S::SOUND_LEVELUP;
    k.passClearsGate = true;
    k.popup.gate = &EpisodeStatics::starFlag;
    k.popup.clears = &EpisodeStatics::starFlag;
    k.popup.clickSound = S::SOUND_SELECTION;
    k.popup.replayMark = &EpisodeStatics::isReplay;
    k.pause = parkingPause(false);
    return k;
}

KitSettings cradleweeBaby2() {
    using S = CradleweeBaby2Sounds;
    KitSettings k;
    k.episode = "CradleweeBaby2";
    k.form = LevelForm::Hint;
    k.bar = BarKind::Step;
    k.rating = RatingKind::Smileys;
    k.starToCount = true;
    k.smileyClip = SMILEY;
    k.levelUpSound = S::SOUND_LEVELUP;
    k.setsIsLevelUp = false;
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

KitSettings kinfold() {
    using S = KinfoldSounds;
    KitSettings k = smileyFill("Kinfold", S::SOUND_LEVELUP);
    k.popup.clickSound = S::SOUND_SELECTION;
    k.hover = Hover::FirstMoveDecides;
    k.mouseOverSound = S::SOUND_MOUSEOVER;
    return k;
}

KitSettings kinouting() {
    using S = KinoutingSounds;
    KitSettings k;
    k.episode = "Kinouting";
    k.bar = BarKind::Step;
    k.rating = RatingKind::Stars;
    k.capMargin = 50;
    k.bonusField = "happyScore";
    k.record = Record::ScoreArr;
    k.starToCount = true;
    k.levelUpSound = S::SOUND_LEVELUP;
    k.setsIsLevelUp = false;
    k.barGainChild = "heartMc";
    k.popup.clears = &EpisodeStatics::starFlag;
    k.popup.clickSound = S::SOUND_SELECTION;
    k.popup.leavingStopsEffects = false;
    k.popup.replayMark = &EpisodeStatics::replayFlag;
    k.pause = parkingPause(false);
    return k;
}

KitSettings kinmuddle() {
    using S = KinmuddleSounds;
    KitSettings k = smileyFill("Kinmuddle", S::SOUND_LEVELUP);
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

KitSettings byName(const std::string& episode) {
    using Row = KitSettings (*)();
    static const std::pair<const char*, Row> rows[] = {
        {"Festoria", festoria},   {"Playnook", playnook},     {"Cookaroo", cookaroo},
        {"Cradlewee", cradlewee}, {"Cradlewee1", cradlewee1}, {"CradleweeBaby2", cradleweeBaby2},
        {"Kinfold", kinfold},     {"Kinouting", kinouting},   {"Kinmuddle", kinmuddle},
    };
    for (const auto& [name, row] : rows)
        if (episode == name) return row();
    return {};
}

} // namespace cw::kitrows
