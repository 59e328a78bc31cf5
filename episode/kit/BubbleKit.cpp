/*
 * Turns frames and taps into the course of a level. A posted wish waits in its asker until the
 * frame driver has counted its delay and played its bubble; the bubble's opening comes back
 * through bubbleOpened to actHint, which starts the wait that the driver's reactions then work on.
 * Taps go through one dispatch that tries buttons, drops and picks in turn, with what is carried
 * deciding how far a tap gets. The happy pause and the final laugh share one frame count, and
 * either can end in win(); a clock at zero goes through timeOut() to gameOver() instead.
 */
#include "episode/kit/BubbleKit.hpp"

#include "episode/EpisodeDocument.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/LevelBase.hpp"
#include "sound/SoundController.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/TextField.hpp"

#include <algorithm>

namespace cw {

namespace {

constexpr double PAUSED_HAND_X = -500;
constexpr double ENDED_HAND_X = -300;

} // namespace

// The path is built from constants_, the base's copy, because the parameter has been moved from by
// then. A level's own popup rule replaces the episode's as a whole, here and wherever popupRule is
// chosen.
BubbleKit::BubbleKit(LevelBase& level, const KitSettings& settings, LevelConstants constants)
    : LevelKit(level, settings, std::move(constants)),
      nextPath_((constants_.popup ? *constants_.popup : settings_.popup).scoreBox + "." + art::NEXT) {}

BubbleKit::~BubbleKit() = default;

void BubbleKit::setScreen() {
    kitSetScreen();
    levelSetScreen();
}

void BubbleKit::kitInit() {
    kitInitCommon();
    // Armed before levelInit, so a level can still disarm it there. At 0 nothing is armed and the
    // level brings the first wish itself.
    if (constants_.firstWishAfter > 0) canShow_ = true;
    levelInit();
    checkArt(); // after the level's own start, which adds the rows it has not made in its constructor
}

// The per-frame driver, in the order every bubble-form level shares.
void BubbleKit::kitEnter() {
    const auto keep = level_.shared(); // the level may end itself (and be let go) within this frame
    auto& s = statics();
    writeScoreText();
    const auto& popupRule = constants_.popup ? *constants_.popup : settings_.popup;
    // Stands ahead of the pause and popup returns, since the Next button has to be watched while
    // the popup is up and the rest of the frame is skipped.
    if (!popupRule.nextReadyLabel.empty())
        if (auto* next = artClip(nextPath_)) nextReady_.stopOn(*next, popupRule.nextReadyLabel);
    if (s.Paused) {
        parkHand(PAUSED_HAND_X, false);
        if (settings_.pausedSilences)
            if (auto* sc = sounds()) {
                sc->setMusicVolume(0);
                sc->setSoundVolume(0);
            }
        return;
    }
    if (settings_.pause.resetEachFrame)
        if (auto* button = artClip(art::PAUSE)) button->gotoAndStop(1);
    // The hold is lifted before the return below, which would skip it for as long as the popup is
    // up.
    if (settings_.busyStopsTaps && levelPop() && popupAtRest()) wishes_.holdTaps(false);
    if (levelPop()) return;

    attachHand();
    for (auto& a : wishes_.askers())
        runLoopGuards(a);
    // With firstWishAfter at 50 the hook runs on the 50th frame that gets this far; paused and
    // popup frames do not count. The flag is cleared before the call, so the hook may arm the
    // timer again.
    if (canShow_ && ++orderWait_ >= constants_.firstWishAfter) {
        orderWait_ = 0;
        canShow_ = false;
        decideFirstAction();
    }
    glow_.step([this](const std::string& cue) { playEffects(cue); });
    timers_.tick();
    levelTimers();
    auto* panelInput = inputOf(artObject(art::SOUND_PANEL));
    if (carrying()) {
        if (panelInput) panelInput->mouseEnabled = true;
        if (auto* hand = artClip(settings_.handCursor)) hand->visible = false;
        carrier_.handFollows(false);
    } else if (panelInput) {
        panelInput->mouseEnabled = false;
    }
    bool reachedZero = false;
    clockTick(reachedZero);
    // A refused time-out lets the frame go on, so a win label already showing can still win just
    // below.
    if (reachedZero && timeOut()) return;
    // The count may run past finalLaugh: at 60, with the win label first showing on frame 75, the
    // win comes on 75. win() clears both flags, so the happy pause is not counted after it.
    if (isHappy1_ && ++happyCnt_ >= constants_.finalLaugh && winShown()) win();
    if (isHappy_) happyPause();
    timers_.tick(true);
    lateTimers();
    fillBarStep();
    bubbleDelays();
    for (auto& a : wishes_.askers())
        if (a.row().runs == TickRuns::EveryFrame || a.open()) reaction(a);
}

// Refuses when the level is already ending, so a win and a loss cannot both be taken.
bool BubbleKit::timeOut() {
    if (endGame() || endFlag() || levelPop()) return false;
    if (constants_.winLabelBlocksTimeout && winShown()) return false;
    if (carrying()) removeDragObject();
    carrier_.allowPicks(false);
    parkHand(ENDED_HAND_X, true);
    showMouse();
    gameOver(Outcome::Lost);
    return true;
}

// Past its limit the pause tries again every frame until a case matches; only a match or a win
// ends it. A count restarted from -20 with a happyPause of 40 takes 60 frames.
bool BubbleKit::happyPause() {
    if (++happyCnt_ < constants_.happyPause) return false;
    if (constants_.finalLaugh == 0 && winShown()) {
        win();
        return true;
    }
    if (!happyRows() && !happyCases()) return false;
    isHappy_ = false;
    happyCnt_ = 0;
    return true;
}

// The first matching row in the order added wins, and it ends the pause even without an action.
bool BubbleKit::happyRows() {
    for (const auto& c : happyCases_) {
        auto* clip = artClip(c.clip);
        if (!clip || !c.label(clip->currentLabel())) continue;
        if (c.action) c.action();
        return true;
    }
    return false;
}

void BubbleKit::win() {
    score_.stopClock(true); // the seconds the bonus counts stay, whatever the rest of the frame does
    for (const auto& cue : constants_.winCues)
        playEffects(cue);
    isHappy_ = false;
    isHappy1_ = false;
    happyCnt_ = 0;
    if (settings_.winReleases) {
        removeDragObject();
        carrier_.allowPicks(false);
        setBar(100);
    }
    controls_.popupUp(true);
    carrier_.handFollows(false);
    if (auto* hand = artClip(settings_.handCursor)) hand->visible = false;
    showMouse();
    showLevelUp();
    score_.end();
    // The driver finishes its frame after a win; closing this wish keeps the reaction loop from
    // running the first asker, unless its row runs every frame.
    if (!wishes_.askers().empty()) calm(wishes_.askers().front());
}

void BubbleKit::endTheLevel() {
    isHappy1_ = true;
    happyCnt_ = 0;
    score_.lastWishServed();
    if (auto* button = inputOf(artObject(art::PAUSE))) button->mouseEnabled = false;
}

void BubbleKit::startHappy() {
    isHappy_ = true;
    happyCnt_ = 0;
}

// Without a named clip the first asker's clip in use decides the win, so the order of the askers
// matters.
rt::MovieClip* BubbleKit::winClip() const {
    if (!constants_.winClip.empty()) return artClip(constants_.winClip);
    return wishes_.askers().empty() ? nullptr : wishes_.askers().front().current().get();
}

bool BubbleKit::winShown() const {
    auto* clip = winClip();
    return clip && !constants_.winLabel.empty() && clip->currentLabel() == constants_.winLabel;
}

// The bonus is set before the texts and the record that use it, and the effects are stopped before
// the level-up sound, which would otherwise be cut off.
void BubbleKit::showLevelUp() {
    carrier_.handFollows(false);
    if (auto* hand = artClip(settings_.handCursor)) {
        hand->stopDrag();
        hand->x = ENDED_HAND_X;
    }
    showMouse();
    score_.end();
    score_.setBonus(timeBonus());
    showScoreTexts();
    writeRecord(bonusScore(), true);
    calculateStar();
    stopAllEffects();
    if (auto* popup = artClip(art::POPUP)) popup->gotoAndPlay(2);
    playEffect(settings_.levelUpSound);
    if (settings_.setsIsLevelUp) statics().isLevelUp = true;
}

void BubbleKit::gameOver(Outcome outcome) {
    showMouse();
    auto* doc = document();
    if (!doc) return;
    auto& s = statics();
    // Only a loss writes its record here; a pass had its own written when the popup was shown.
    if (outcome == Outcome::Lost) {
        stopAllEffects();
        writeRecord(0, false);
        score_.end();
        doc->endLevel(0);
    } else {
        const auto& rule = constants_.popup ? *constants_.popup : settings_.popup;
        if (settings_.passClearsGate && rule.gate) s.*rule.gate = false;
        if (settings_.passStopsEffects) stopAllEffects();
        doc->endLevel(1);
    }
}

// Wishes and bubbles.

void BubbleKit::bubbleDelays() {
    for (auto& a : wishes_.askers())
        bubbleDelay(a);
}

void BubbleKit::bubbleDelay(Asker& a) {
    if (!a.showBubble() || a.nextAction().empty()) return;
    auto* bubble = artClip(a.row().bubble);
    // A bubble off frame 1 is still in use, so the next wish's delay starts counting only once it
    // has closed.
    if (!bubble || bubble->currentFrame() != 1) return;
    const int delay = a.row().bubbleDelay >= 0 ? a.row().bubbleDelay : constants_.bubbleDelay;
    // A delay of 30 opens on the 30th counted frame; 0 and 1 both open on the first.
    if (++a.bubbleCnt_ < delay) return;
    // The bubble always shows the wish's own label: the one the drop tests and the hint hand want.
    if (auto* hint = artClip(art::wishPictureOf(a.row().bubble))) hint->gotoAndStop(a.nextAction());
    bubble->gotoAndPlay(2);
    a.cancelBubble();
    a.bubbleCnt_ = 0;
}

void BubbleKit::showNow(Asker& a, const std::string& wish) {
    post(a, wish);
    // Posting queues the bubble; left queued, it would be opened a second time by bubbleDelay.
    a.cancelBubble();
    if (auto* hint = artClip(art::wishPictureOf(a.row().bubble))) hint->gotoAndStop(wish);
    if (auto* bubble = artClip(a.row().bubble)) bubble->gotoAndPlay(2);
}

void BubbleKit::postThought(Asker& a, const std::string& wish) {
    post(a, wish);
    // Marked after posting, because a new post clears the mark.
    a.markThought(true);
}

void BubbleKit::bubbleOpened(rt::MovieClip& bubble) {
    if (auto* a = askerOfBubble(bubble)) actHint(*a);
}

void BubbleKit::actHint(Asker& a) {
    // A thought never opens a wait, and a wish already served does not open again.
    if (a.thought() || a.servedAlready()) return;
    a.openWish();
    a.restartWait();
    wishOpened(a);
}

// The label keeps a wish from being served while its bubble is still opening or closing. open() is
// not asked, so a thought can be wanted too.
bool BubbleKit::wants(const Asker& a, const std::string& wish) const {
    if (a.nextAction() != wish || a.servedAlready()) return false;
    auto* bubble = artClip(a.row().bubble);
    return bubble && bubble->currentLabel() == "canAct";
}

// Call only while carrying: the overlap test uses the carried object without a null check.
bool BubbleKit::dropLands(const DropRule& rule) const {
    if (!rule.byOverlap) return pointerOver(rule.target);
    auto* target = artObject(rule.target);
    return target && dragObject()->hitTestObject(*target);
}

void BubbleKit::formArt(std::vector<ArtName>& names) const {
    for (const auto& c : happyCases_)
        if (!c.clip.empty()) names.push_back({c.clip, "the clip a happy pause case reads", Reach::SomeFrame});
}

void BubbleKit::closeBubble(Asker& a) {
    if (auto* bubble = artClip(a.row().bubble)) bubble->gotoAndStop(1);
}

void BubbleKit::setBubblePos(Asker& a, double x, double y) {
    if (auto* bubble = artClip(a.row().bubble)) {
        bubble->x = x;
        bubble->y = y;
    }
}

// Taps.

void BubbleKit::kitDown(rt::Event& event) {
    const auto keep = level_.shared();
    const Tap tap = beginTap(event);
    if (tap.name == art::PAUSE && pauseTap()) return;
    const auto& popupRule = constants_.popup ? *constants_.popup : settings_.popup;
    if (!popupRule.onClick && popupTap(tap.name)) return;
    if (hudTap(tap.name)) return;
    if (settings_.busyStopsTaps && (endGame() || wishes_.tapsHeld())) return;
    if (returning()) return;
    // Taps first lets directTaps run even during a carry, but the tap rows only with empty hands.
    // In the other order the rows wait until the drops have had the tap, and directTaps is not
    // called.
    const bool tapsFirst = settings_.tapOrder == TapOrder::TapsBeforeDrops;
    if (tapsFirst) directTaps(tap.name);
    if (tapsFirst && !carrying()) runTaps(tap);
    if (carrying()) runDrops(tap);
    if (carrying()) dropTests();
    // Still carried here means that no drop took it, so it is sent back unless its name is exempt.
    if (carrying() && targetObject()) {
        const auto& exempt = constants_.noReturn;
        if (std::find(exempt.begin(), exempt.end(), dragObject()->name) == exempt.end()) setTweenValue();
    }
    if (carrying() || (!carrier_.picksAllowed() && constants_.picksNeedCanPick)) return;
    if (!tapsFirst) runTaps(tap);
    if (!carrying() && !runPicks(tap)) pick(tap.name);
}

void BubbleKit::kitClick(rt::Event& event) {
    const auto keep = level_.shared();
    const auto& popupRule = constants_.popup ? *constants_.popup : settings_.popup;
    if (popupRule.onClick) popupTap(targetName(event));
}

void BubbleKit::kitMove(rt::Event& event) {
    hoverMove(event);
    levelMove(event);
}

void BubbleKit::kitOut(rt::Event& event) {
    hoverOut(event);
}

void BubbleKit::pick(const std::string& name) {
    const auto& names = constants_.pickables;
    if (std::find(names.begin(), names.end(), name) != names.end()) attachDragObject();
}

} // namespace cw
