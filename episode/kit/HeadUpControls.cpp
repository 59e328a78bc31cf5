/*
 * Turns taps and pointer moves on the controls into sound effects, flag changes in the episode
 * statics and calls on the document, with the popup rule and kit settings choosing between
 * variants. A popup button is matched by name, held back until the popup rests, and then either
 * passes the level or leaves it through Replay or Home. The two tap results differ in meaning:
 * popupTap reports that the name was a popup button, pauseTap that the whole tap is to be dropped.
 * Nothing here sets buttonUsed_ back, so one object serves a single popup choice.
 */
#include "episode/kit/HeadUpControls.hpp"

#include "episode/EpisodeDocument.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/kit/KitSettings.hpp"

#include "runtime/MovieClip.hpp"

namespace cw {

namespace {

constexpr double PAUSE_PARK_X = -500;

} // namespace

bool HeadUpControls::popupAtRest(const LevelDoor& level, unsigned button) const {
    static const std::string popupName = art::POPUP; // asked for on every frame
    auto* popupClip = level.artClip(popupName);
    if (!popupClip) return false;
    const auto& rule = level.popupRule();
    // A stopFrame above 0 decides by frame number; otherwise the label decides.
    const bool atStop = rule.stopFrame > 0 ? popupClip->currentFrame() == rule.stopFrame
                                           : popupClip->currentLabel() == rule.stopLabel;
    // The gate flag matters only to buttons in gatedButtons; the others act as soon as the clip
    // has reached its stop.
    return atStop && (!rule.gate || !(button & rule.gatedButtons) || level.statics().*rule.gate);
}

bool HeadUpControls::popupTap(LevelDoor& level, const std::string& name) {
    unsigned button = name == art::NEXT     ? Buttons::Next
                      : name == art::REPLAY ? Buttons::Replay
                      : name == art::HOME   ? Buttons::Home
                                            : 0;
    const auto& rule = level.popupRule();
    // An unknown name gives 0 and fails this test, as does a button the rule leaves out.
    if (!(button & rule.buttons)) return false;
    // Inert before the popup rests where its buttons act; a button acts at most once.
    if (!popupAtRest(level, button) || buttonUsed_) return true;
    buttonUsed_ = true;
    auto& s = level.statics();
    auto clearGate = [&] {
        if (rule.gate) s.*rule.gate = false;
        if (rule.clears) s.*rule.clears = false;
    };
    if (button == Buttons::Next) {
        level.stopEffect(rule.nextStopsFirst);
        level.playEffect(rule.clickSound);
        if (rule.nextClearsLevelUp) s.isLevelUp = false;
        clearGate();
        level.stopInput();
        level.passed();
        return true;
    }
    const int click = rule.leavingClicks ? rule.clickSound : -1;
    // Effects are stopped before the click is played, or the click would be cut off with them;
    // clickAfterCall moves the click behind the document's call.
    if (rule.leavingStopsEffects) level.stopAllEffects();
    if (!rule.clickAfterCall) level.playEffect(click);
    level.stopInput();
    // Home drops isLevelUp in every case, Replay only where the rule asks for it.
    if (button == Buttons::Home || rule.replayClearsLevelUp) s.isLevelUp = false;
    clearGate();
    if (button == Buttons::Replay) {
        if (rule.replayMark) s.*rule.replayMark = true;
        level.replayed();
        if (auto* doc = level.document()) doc->startLevel();
    } else if (auto* doc = level.document()) {
        doc->createWelcome();
    }
    if (rule.clickAfterCall) level.playEffect(click);
    return true;
}

bool HeadUpControls::pauseTap(LevelDoor& level) {
    const auto& settings = level.kitSettings();
    const auto& rule = settings.pause;
    auto& s = level.statics();
    if (rule.ignoredOnWinLabel && level.winShown()) return true;
    if (rule.refusedWhileClickable && winPose_) return false;
    // Worked out before the hand is touched, because a refused tap still hides the hand unless
    // handOnlyWhenTaken is set.
    const bool refused = (rule.refusedWhileCarrying && level.carrying()) ||
                         (rule.refusedWhilePopup && popupUp_) || s.Paused ||
                         (rule.needsStartPause && !s.marks.startPause);
    auto* hand = level.artClip(settings.handCursor);
    if (hand && rule.hand != PauseHand::Unchanged && (!rule.handOnlyWhenTaken || !refused)) {
        hand->visible = false;
        if (rule.hand == PauseHand::HiddenParkedStopped) {
            hand->x = PAUSE_PARK_X;
            level.handFollows(false);
        }
    }
    if (refused) return false;
    if (rule.pressedFrame)
        if (auto* button = level.artClip(art::PAUSE)) button->gotoAndStop(2);
    // pauseGame is called with pauseFlag already set and Paused not yet set; once set, Paused
    // refuses further taps until it is cleared.
    if (rule.setsPauseFlag) s.pauseFlag = true;
    if (auto* doc = level.document()) doc->pauseGame();
    s.Paused = true;
    if (rule.hand == PauseHand::HiddenParkedStopped) level.handFollows(true);
    return false;
}

void HeadUpControls::hoverMove(LevelDoor& level, const std::string& target) {
    const auto& settings = level.kitSettings();
    if (settings.hover == Hover::None || onButton_) return;
    const bool onNext = target == art::NEXT;
    // Under AnyMoveOnto only Next sets onButton_; in other hover modes any target does, though the
    // sound still needs Next. While onButton_ is set, further moves do nothing.
    if (settings.hover == Hover::AnyMoveOnto && !onNext) return;
    onButton_ = true;
    if (onNext) level.playEffect(settings.mouseOverSound);
}

void HeadUpControls::hoverOut(LevelDoor& level, const std::string& target) {
    const auto& settings = level.kitSettings();
    // Leaving Next itself changes nothing; leaving another target stops the sound and lets the
    // next move count again.
    if (settings.hover == Hover::None || target == art::NEXT) return;
    level.stopEffect(settings.mouseOverSound);
    onButton_ = false;
}

void HeadUpControls::linkTap(LevelDoor& level, const std::string& name) {
    if (!level.kitSettings().linkButtons) return;
    if (auto* doc = level.document()) {
        if (name == "button_FB") doc->facebookURL();
        if (name == "krowelHub") doc->playMoreGames();
    }
}

} // namespace cw
