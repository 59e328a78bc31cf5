/*
 * Plays a screen from its row of data. The constructor turns the row's frame actions into frame
 * scripts, and init, remove, callbacks, taps and counter cues all end in run(), which carries out
 * a list of steps. arm() and disarm() put the listeners on and take them off, and the screen's
 * variables carry counts and flags from one event to the next. Steps can drop the screen, so code
 * that touches members after them must hold selfPtr() first.
 */
#include "screens/EpisodeScreen.hpp"

#include "episode/EpisodeDocument.hpp"
#include "episode/EpisodeStatics.hpp"
#include "screens/EpisodeScreens.hpp"
#include "sound/SoundController.hpp"

#include "runtime/services/HostApi.hpp"
#include "runtime/services/Services.hpp"

namespace cw {

namespace {
// Listener keys, so that a second init registers nothing twice.
constexpr const char* TAP = "onClick";
constexpr const char* COUNT = "onEnter";
constexpr const char* HAND_BACK = "onCallPack";
constexpr const char* CHORES = "onFrameChores";
constexpr const char* HOVER_MOVE = "onMove";
constexpr const char* HOVER_OUT = "onOut";
constexpr const char* OVER = "onOver";
constexpr const char* OUT = "onOutOfScreen";

const char* tapType(TapOn on) {
    return on == TapOn::Press ? rt::EventType::MOUSE_DOWN : rt::EventType::CLICK;
}

// Empty when the target is not a display object, so the tap table is then searched for an empty
// name.
std::string targetName(rt::Event& event) {
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    return target ? target->name : std::string{};
}
} // namespace

EpisodeScreen::EpisodeScreen(const EpisodeScreens& episode, const ScreenRow& row, EpisodeStatics& statics)
    : episode_(episode), row_(row), statics_(statics), vars_(row.vars) {
    // Each script keeps a reference into the row's frame table, which must therefore stay in place
    // as long as the scripts can run.
    for (const auto& [frame, actions] : row_.frames)
        addFrameScript(frame, [this, &actions] { run(actions); });
}

EpisodeScreen::~EpisodeScreen() = default;

void EpisodeScreen::init() {
    run(row_.init);
}

void EpisodeScreen::remove() {
    run(row_.remove);
}

void EpisodeScreen::removeListeners() {
    disarm();
}

SoundController* EpisodeScreen::sound() const {
    return statics_.soundController.get();
}

// A name not yet present is created with 0, so counters and gates need no setup.
int& EpisodeScreen::var(const std::string& name) {
    return vars_[name];
}

// A callback the row does not list is silently ignored; callByName() is the variant that reports
// it.
void EpisodeScreen::call(const std::string& callback) {
    auto it = row_.callbacks.find(callback);
    if (it != row_.callbacks.end()) run(it->second);
}

bool EpisodeScreen::callByName(const std::string& name) {
    if (!binds(name)) return false;
    call(name);
    return true;
}

void EpisodeScreen::run(const Steps& list) {
    auto keep = selfPtr(); // most document calls take this screen off and drop it
    // The first step to return false ends the list, and the steps after it are not run.
    for (const Step& step : list)
        if (!runStep(step)) return;
}

// Links count as off only in an episode that has the switch; without one the static is not
// consulted.
bool EpisodeScreen::linksOff() const {
    return episode_.hasLinkSwitch && !statics_.isOutGoingLinks;
}

void EpisodeScreen::arm() {
    const Listen& l = row_.listen;
    addEventListener(tapType(l.tap), TAP, [this](rt::Event& e) { onTap(e); });
    if (l.counter.any())
        addEventListener(rt::EventType::ENTER_FRAME, COUNT, [this](rt::Event&) { onCount(); });
    if (l.handBack.on)
        addEventListener(rt::EventType::ENTER_FRAME, HAND_BACK, [this](rt::Event&) { onHandBack(); });
    if (l.pointerEachFrame || !l.hand.empty())
        addEventListener(rt::EventType::ENTER_FRAME, CHORES, [this](rt::Event&) { onFrameChores(); });
    if (l.hover) {
        addEventListener(rt::EventType::MOUSE_MOVE, HOVER_MOVE, [this](rt::Event& e) { onHoverMove(e); });
        addEventListener(rt::EventType::MOUSE_OUT, HOVER_OUT, [this](rt::Event& e) { onHoverOut(e); });
    }
    if (l.overOut) {
        addEventListener(rt::EventType::MOUSE_OVER, OVER, [](rt::Event&) {});
        addEventListener(rt::EventType::MOUSE_OUT, OUT, [](rt::Event&) {});
    }
    armed_ = true;
}

// Removal goes by the same type and key pairs that arm() uses, so a listener added there needs its
// counterpart here or it would outlive the disarming.
void EpisodeScreen::disarm() {
    removeEventListener(tapType(row_.listen.tap), TAP);
    removeEventListener(rt::EventType::ENTER_FRAME, COUNT);
    removeEventListener(rt::EventType::ENTER_FRAME, HAND_BACK);
    removeEventListener(rt::EventType::ENTER_FRAME, CHORES);
    removeEventListener(rt::EventType::MOUSE_MOVE, HOVER_MOVE);
    removeEventListener(rt::EventType::MOUSE_OUT, HOVER_OUT);
    removeEventListener(rt::EventType::MOUSE_OVER, OVER);
    removeEventListener(rt::EventType::MOUSE_OUT, OUT);
    armed_ = false;
}

void EpisodeScreen::onTap(rt::Event& event) {
    auto it = row_.taps.find(targetName(event));
    if (it != row_.taps.end()) run(it->second);
}

void EpisodeScreen::onCount() {
    const FrameCounter& c = row_.listen.counter;
    // While the gate variable is 0 the count stands still; it resumes from where it was.
    if (!c.gate.empty() && var(c.gate) == 0) return;
    const int count = ++var(c.var);
    for (const CountCue& cue : c.cues) {
        // A cue fires only on the exact count, and only the first match runs. With cues at 10 and
        // 30, counts 11 to 29 do nothing.
        if (cue.at != count) continue;
        run(cue.steps);
        // Leaves at once, because the steps may have dropped this screen and the loop reads its
        // row.
        return;
    }
}

void EpisodeScreen::onHandBack() {
    const HandBack& h = row_.listen.handBack;
    int& counter = var("winCounter");
    // With frames at 3, two frames only count and the third hands back; the reset to 0 lets a
    // repeating hand-back wait the full time again.
    if (++counter < h.frames) return;
    counter = 0;
    // Going back to the menu unloads the episode, yet the listener removal below still needs this
    // screen.
    auto keep = selfPtr();
    callMainScreen();
    if (h.once) removeEventListener(rt::EventType::ENTER_FRAME, HAND_BACK);
}

// Back to the host's menu, two parents up; outside an episode, or an episode outside the host, nothing.
void EpisodeScreen::callMainScreen() {
    rt::DisplayObjectContainer* doc = parent();
    rt::DisplayObjectContainer* hostClip = doc ? doc->parent() : nullptr;
    if (!hostClip || !hostClip->asMovieClip()) return;
    if (auto* host = dynamic_cast<rt::HostApi*>(hostClip)) host->backBtn_Press();
}

void EpisodeScreen::onHoverMove(rt::Event& event) {
    // Moves arrive in a stream; the flag lets only the first through until onHoverOut() clears it,
    // so the sound is not restarted on every move.
    int& onBtn = var("isOnBtn");
    if (onBtn) return;
    onBtn = 1;
    if (targetName(event) == "BtnBack")
        if (SoundController* s = sound()) s->playSound(episode_.mouseOver);
}

void EpisodeScreen::onHoverOut(rt::Event& event) {
    if (targetName(event) == "BtnBack") return;
    if (SoundController* s = sound()) s->stopSound(episode_.mouseOver);
    var("isOnBtn") = 0;
}

void EpisodeScreen::onFrameChores() {
    const Listen& l = row_.listen;
    if (l.pointerEachFrame)
        if (auto& cursor = rt::services().cursor) cursor->show();
    if (l.hand.empty()) return;
    auto* hand = find(l.hand);
    if (!hand) return;
    hand->x = mouseX();
    hand->y = mouseY();
    // The hand sits under the pointer, so it and its children must ignore the mouse; otherwise
    // taps would name the hand as target and miss the row's entries.
    if (hand->interactive()) static_cast<rt::InteractiveObject*>(hand)->mouseEnabled = false;
    if (auto* holder = hand->asContainer()) holder->mouseChildren = false;
    // Repeated every frame, so children added later do not stay above the hand.
    if (l.handOnTop) setChildIndex(hand, numChildren() - 1);
}

} // namespace cw
