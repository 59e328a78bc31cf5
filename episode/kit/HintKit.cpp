/*
 * Runs a hint-form level through two entry points, a per-frame driver and a tap dispatch. A posted
 * wish waits in its asker until the bubble delay has passed, the bubble plays open, and opening it
 * turns the wish into an open call that drops and taps can serve. Each frame also tests the win
 * pose, which counts down to the level-up popup. The levelup static joins the two ends: once it is
 * set the driver returns at once, so the popup or the loss is reached a single time. The asker
 * list, the carrier and the score are shared by both paths.
 */
#include "episode/kit/HintKit.hpp"

#include "episode/EpisodeDocument.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/LevelBase.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/TextField.hpp"
#include "runtime/services/Services.hpp"

#include <algorithm>

namespace cw {

HintKit::HintKit(LevelBase& level, const KitSettings& settings, LevelConstants constants)
    : LevelKit(level, settings, std::move(constants)) {}

HintKit::~HintKit() = default;

// A level's own delay wins over the episode's: 30 in the constants against 20 in the settings
// gives 30.
int HintKit::winDelay() const {
    return constants_.winDelay.value_or(settings_.winDelay);
}

void HintKit::kitInit() {
    auto& s = statics();
    kitSetScreen();
    kitInitCommon();
    writeScoreText();
    // The flags are cleared before the level's own start, so whatever that start sets in them
    // survives.
    s.levelup = false;
    s.babyHappy = false;
    s.clickLevelup = false;
    levelSetInitState();
    checkArt(); // after the level's own start, which adds the rows it has not made in its constructor
}

// The per-frame driver, in the hint form's order.
void HintKit::kitEnter() {
    const auto keep = level_.shared(); // the level may end itself (and be let go) within this frame
    auto& s = statics();
    if (s.levelup || s.Paused) return;
    if (auto* button = artClip(art::PAUSE)) button->gotoAndStop(1);
    auto* hand = artClip(settings_.handCursor);
    if (hand && carrier_.handFollowing()) hand->visible = true;
    // Read before the clock ticks; the placing below goes by this answer even if the tick changes
    // the carrier.
    const bool follows = hand && carrier_.handFollowing();
    writeScoreText();
    bool reachedZero = false;
    clockTick(reachedZero);
    // A clock that runs out during the win pose still counts as a win and skips the rest of the
    // delay. Otherwise levelup is set before the loss is reported, so later frames stop at the top
    // of the driver.
    if (reachedZero && settings_.hintTimesOut) {
        stopAllEffects();
        if (winShown()) {
            showMouse();
            showLevelUp();
        } else {
            s.levelup = true;
            gameOver(Outcome::Lost);
        }
        return;
    }
    if (follows) {
        placeAtPointer(*hand);
        if (settings_.hintHidesCursor && rt::services().cursor) rt::services().cursor->hide();
        if (settings_.hintRaisesHand) raiseToTop(*hand);
    }
    winCheck();
    // winCheck may just have opened the popup; the askers must not react or play bubbles after
    // that.
    if (s.levelup) return;
    for (auto& a : wishes_.askers())
        if (a.row().runs == TickRuns::EveryFrame || (a.row().runs == TickRuns::WhileCalled && a.called()) ||
            (a.row().runs == TickRuns::WhileOpen && a.open()))
            reaction(a);
    // The carried copy takes the pointer's place, so the hand that was shown above is hidden
    // again.
    if (carrying() && hand && hand->visible) hand->visible = false;
    // Written on every frame in both directions, so the button takes taps again as soon as the
    // copy is gone.
    if (settings_.pause.disabledWhileCarrying)
        if (auto* button = inputOf(artObject(art::PAUSE))) button->mouseEnabled = !carrying();
    for (auto& a : wishes_.askers())
        if (!a.row().copy.empty() && carries(a.row().copy)) runLoopGuards(a);
    for (auto& a : wishes_.askers())
        if (a.showBubble()) playHintAnim(a);
    timers_.tick();
    levelFrame();
}

bool HintKit::winShown() const {
    auto* clip = artClip(constants_.winClip);
    return clip && clip->currentLabel() == constants_.winLabel && winExtra();
}

// Runs on each frame of the win pose, not just the first, until countDown opens the popup. The
// steps before the countdown therefore have to bear repeating; the release of a carried copy does
// so because it tests carrying() first.
void HintKit::winCheck() {
    if (!winShown()) return;
    controls_.winPose(true);
    if (!wishes_.askers().empty())
        if (auto* bubble = artObject(wishes_.askers().front().row().bubble)) bubble->visible = false;
    setBar(100);
    if (carrying() && targetObject()) {
        // The home goes back one frame, for example from 2 to 1, to undo the step that showed it
        // taken. This has to come before forgetHome, after which the carrier no longer holds the
        // home.
        targetObject()->gotoAndStop(targetObject()->currentFrame() - 1);
        dragObject()->visible = false;
        carrier_.forgetHome();
        removeDragObject();
    }
    countDown();
}

void HintKit::countDown() {
    // With a delay of 20 and a count that starts at 0, 19 frames return here and the 20th opens
    // the popup.
    if (++score_.windowCount() < winDelay()) return; // the win pose's delay counts in the fill window's count
    if (auto* hand = artClip(settings_.handCursor)) hand->visible = false;
    showMouse();
    showLevelUp();
}

void HintKit::showLevelUp() {
    auto& s = statics();
    if (s.levelup) return; // the popup opens once
    if (auto* hand = artClip(settings_.handCursor)) hand->visible = false;
    s.levelup = true;
    stopAllEffects();
    score_.setBonus(timeBonus());
    showScoreTexts();
    calculateStar();
    if (auto* popup = artClip(art::POPUP)) popup->gotoAndPlay(2);
    playEffect(settings_.levelUpSound);
}

void HintKit::showScore() {
    writeRecord(bonusScore(), true);
}

// The record is written first, whichever way the level ended. On a pass the raised level is
// compared with maxLevel: with a maximum of 10, a raise to 11 calls startGame, while 10 or less
// goes on to createTutorial. Without a document nothing happens, not even the record.
void HintKit::gameOver(Outcome outcome) {
    auto* doc = document();
    if (!doc) return;
    showScore();
    if (outcome == Outcome::Passed) {
        if (progression().raise() > doc->maxLevel)
            doc->startGame();
        else
            doc->createTutorial();
    } else {
        stopAllEffects();
        doc->createYouLose();
    }
}

// Bubbles.

Asker& HintKit::askerByBubble(const std::string& bubble) {
    for (auto& a : wishes_.askers())
        if (a.row().bubble == bubble) return a;
    return asker(bubble); // reports the missing asker
}

void HintKit::showHint(Asker& a, const std::string& label) {
    post(a, label);
    if (auto* hint = artClip(art::wishPictureOf(a.row().bubble))) hint->gotoAndStop(label);
    auto* bubble = artClip(a.row().bubble);
    // A row's delay of 0 or more replaces the level's, so 0 means at once and a negative one means
    // "use the level's".
    const int delay = a.row().bubbleDelay >= 0 ? a.row().bubbleDelay : constants_.bubbleDelay;
    if (delay <= 0) {
        a.cancelBubble();
        if (bubble) {
            bubble->visible = true;
            bubble->gotoAndPlay(2);
        }
    } else if (bubble && constants_.bubbleShownAtPost.value_or(settings_.bubbleShownAtPost)) {
        bubble->visible = true;
    }
}

void HintKit::setHintPos(Asker& a, double x, double y) {
    if (auto* bubble = artClip(a.row().bubble)) {
        bubble->x = x;
        bubble->y = y;
    }
}

void HintKit::playHintAnim(Asker& a) {
    const int delay = a.row().bubbleDelay >= 0 ? a.row().bubbleDelay : constants_.bubbleDelay;
    // With a delay of 5, four calls return and the fifth opens the bubble. The count is then
    // cleared and the request cancelled, so the driver does not open it again on the next frame.
    if (++a.bubbleCnt_ < delay) return;
    a.bubbleCnt_ = 0;
    a.cancelBubble();
    a.restartWait();
    if (auto* bubble = artClip(a.row().bubble)) {
        bubble->visible = true;
        bubble->gotoAndPlay(2);
    }
}

void HintKit::bubbleOpened(rt::MovieClip& bubble) {
    if (auto* a = askerOfBubble(bubble)) actHint(*a);
}

void HintKit::actHint(Asker& opened) {
    Asker* chosen = &opened;
    if (settings_.orderedCalls) {
        // The first bubble of the order that stands open takes the call.
        chosen = nullptr;
        for (auto& a : wishes_.askers()) {
            auto* bubble = artClip(a.row().bubble);
            if (bubble && bubble->visible && bubble->currentLabel() == "end") {
                chosen = &a;
                break;
            }
        }
    }
    // With ordered calls and no bubble standing on "end", nobody is chosen and no wish opens.
    // SetHand still runs, so the hand is brought up to date either way.
    if (chosen && !chosen->servedAlready()) {
        chosen->restartWait();
        chosen->openWish();
    }
    SetHand();
}

void HintKit::closeBubble(Asker& a) {
    if (auto* bubble = artClip(a.row().bubble)) {
        bubble->visible = false;
        bubble->gotoAndStop(1);
    }
}

void HintKit::resetHint(Asker& a) {
    resetWish(a);
}

// The posted wish and the picture must agree: an asker whose next action matches is still refused
// while its bubble is closed or its picture stands on another label.
bool HintKit::wants(const Asker& a, const std::string& wish) const {
    if (a.nextAction() != wish || a.servedAlready()) return false;
    auto* bubble = artClip(a.row().bubble);
    auto* hint = artClip(art::wishPictureOf(a.row().bubble));
    return bubble && bubble->visible && bubble->currentLabel() == "end" && hint &&
           hint->currentLabel() == wish;
}

void HintKit::stopBabySound() {
    if (wishes_.askers().empty()) return;
    // Goes by the first asker's row only. A guard with a cue plays that cue; one without has its
    // effect stopped by id.
    for (const auto& g : wishes_.askers().front().row().whileCarried) {
        if (!g.cue.empty())
            playEffects(g.cue);
        else
            stopEffect(g.id);
    }
}

// Carrying.

void HintKit::attachDragObject() {
    pickUp(copyFor(str()), homeFor(str()), nullptr);
}

// The copy is shown on the pointer and its home, which stays in sight, shows it taken.
void HintKit::pickUp(const std::string& copyName, const std::string& homeName, const PickRule* rule) {
    if (carrying() || isClickable()) return;
    auto* copyObject = rowOrOwn(rule ? rule->copy : std::string(), copyName);
    auto copy = copyObject ? std::dynamic_pointer_cast<rt::MovieClip>(copyObject->shared()) : nullptr;
    // Without a copy clip the pick ends here, before the home or the pointer has been touched.
    if (!copy) return;
    auto* homeObject = rowOrOwn(rule ? rule->home : std::string(), homeName);
    carrier_.setHome(homeObject ? std::dynamic_pointer_cast<rt::MovieClip>(homeObject->shared()) : nullptr);
    if (const std::string label = copyLabel(str()); !label.empty()) copy->gotoAndStop(label);
    carry(copy->name);
    carrier_.setHome(homeObject ? std::dynamic_pointer_cast<rt::MovieClip>(homeObject->shared()) : nullptr);
    copy->visible = true;
    if (rule && rule->picked) rule->picked();
    SetHand();
    carrier_.leaveShownHome(constants_.steppingHomes);
}

void HintKit::onMotionFinish() {
    if (!targetObject()) return;
    // The home is shown again and returned() runs while the carrier still knows it; only then are
    // home and copy let go.
    carrier_.backToShownHome(constants_.steppingHomes);
    returned();
    carrier_.forgetHome();
    removeDragObject();
    SetHand();
    if (auto* hand = artClip(settings_.handCursor)) hand->visible = true;
}

// Taps.

void HintKit::kitDown(rt::Event& event) {
    // Holds the level for the whole dispatch, since a tap can end it.
    const auto keep = level_.shared();
    const Tap tap = beginTap(event);
    if (tap.name == art::PAUSE && pauseTap()) return;
    if (popupTap(tap.name)) return;
    if (hudTap(tap.name)) return;
    if (returning()) return;
    // carrying() is asked again at every stage, because a drop that lands releases the copy. The
    // later drop tests and the flight home are then skipped, and the same press can go on to taps
    // and picks.
    if (carrying()) runDrops(tap);
    if (carrying()) dropTests();
    if (carrying() && targetObject() && settings_.wrongDrops) {
        const auto& exempt = constants_.noReturn;
        // Copies listed in noReturn stay on the pointer after a miss.
        if (std::find(exempt.begin(), exempt.end(), dragObject()->name) == exempt.end()) setTweenValue();
    }
    const auto& inert = settings_.inertNames;
    if (std::find(inert.begin(), inert.end(), tap.name) != inert.end()) return;
    if (settings_.unnamedInert && tap.name.find("instance") != std::string::npos) return;
    directTaps(tap.name);
    if (!carrying()) {
        runTaps(tap);
        clickActivity(tap.name);
    }
    auto* hand = artClip(settings_.handCursor);
    // The pick rows come first; the level's own pick is asked only when none of them took the tap.
    if (!carrying() && hand && hand->visible && !isClickable() && !runPicks(tap)) pick(tap.name);
}

void HintKit::pick(const std::string& name) {
    const auto& names = constants_.pickables;
    if (std::find(names.begin(), names.end(), name) != names.end()) attachDragObject();
}

// Needs a carried copy, as dragObject() is used unchecked. A rule without a copy label accepts the
// copy in any state.
bool HintKit::dropLands(const DropRule& rule) const {
    auto* target = artObject(rule.target);
    return target && (rule.copyLabel.empty() || dragObject()->currentLabel() == rule.copyLabel) &&
           dragObject()->hitTestObject(*target);
}

} // namespace cw
