#include "CradleweeLevel.hpp"

#include "episode/EpisodeDocument.hpp"
#include "sound/catalogues/CradleweeSounds.hpp"

#include "runtime/InteractiveObject.hpp"
#include "runtime/MovieClip.hpp"

#include <algorithm>

namespace cw {

namespace {

// The two bubble classes that belong to the heroine; every other bubble is a side bubble.
bool heroineBubble(const std::string& symbol) {
    return symbol == "hintanimationhs02_675" || symbol == "hintanimationthinkingnuviste01a_426";
}

// The kit follows the heroine as its one asker: her loop sounds and her carried copy. Her wishes are
// the frame's own, so the kit's wait of this asker never opens.
LevelConstants withHeroine(LevelConstants constants, const FrameRow& row) {
    AskerSpec heroine;
    heroine.suffix = "H";
    heroine.bubble = "hint";
    heroine.clip = row.places.empty() ? std::string() : row.places.front();
    heroine.tick = "BabyReaction";
    heroine.period = row.period;
    heroine.copy = "Dbaby";
    heroine.cleanup = "stopNuviLoopSounds";
    heroine.loopGuards = row.sweep;
    heroine.whileCarried = row.whileCarried;
    heroine.costsBar = false;
    constants.askers = {heroine};
    return constants;
}

} // namespace

CradleweeLevel::CradleweeLevel(LevelConstants constants, FrameRow row)
    : BubbleLevel(cradleweeKit(), withHeroine(std::move(constants), row)), row_(std::move(row)) {}

CradleweeLevel::~CradleweeLevel() = default;

// Taps, in this episode's order: the HUD buttons whatever is carried, then nothing during a glide home,
// after the end or while a scripted step is busy; the drops; a wrong drop; the pick.
void CradleweeLevel::onDown(rt::Event& event) {
    const auto keep = shared(); // the Next button ends the level inside this tap
    str = targetName(event);
    if (str == "btnPause" && pauseTap()) return;
    if (popupTap(str)) return;
    if (auto* doc = document()) {
        if (str == "button_FB") doc->facebookURL();
        if (str == "krowelHub") doc->playMoreGames();
    }
    if (returning() || endGame || busy) return;
    zoneDrops();
    if (carries("Dbaby") && (!row_.babyNeedsWish || !nextAction.empty())) checkBabyAct();
    if (carrying()) onBabyClick();
    if (carrying() && targetObject) {
        const auto& exempt = constants().noReturn;
        if (std::find(exempt.begin(), exempt.end(), dragObject->name) == exempt.end()) wrongDrop();
    }
    if (!carrying() && (canPick || !row_.picksNeedCanPick)) pick(str);
}

// The kit's glide home and drop cue, then this episode's costs: the level's own characters, and one
// mood step of the heroine costing the bar while she is neither busy nor watching another bubble.
void CradleweeLevel::wrongDrop() {
    if (refusesReturn()) return;
    beforeReturn();
    setTweenValue();
    if (!row_.dropRestartsLate) responseTime = 0;
    wrongDropCosts();
    if (hintFlag) return;
    if (row_.dropRestartsLate) responseTime = 0;
    if (isWaiting) return;
    auto* clip = heroine();
    if (!clip || !row_.jump.ruleFor(clip->currentLabel(), {false, false})) return;
    // A rule that keeps the label ("sob" stays "sob") still costs.
    stepWith(row_.jump, *clip, false);
    moveBar(-kitSettings().penaltyFrames);
}

void CradleweeLevel::BabyReaction() {
    if (carries("Dbaby") || isWaiting) return;
    if (responseTime >= row_.period) {
        reactionBefore();
        if (auto* clip = heroine()) stepWith(row_.ladder, *clip, hintFlag);
        responseTime = 0;
    }
    ++responseTime;
}

void CradleweeLevel::stepWith(const MoodLadder& ladder, rt::MovieClip& clip, bool held) {
    ladder.step(
        clip, {false, held}, [this](int id) { stopEffect(id); },
        [this](const std::string& cue) { playEffects(cue); });
}

void CradleweeLevel::actHint() {
    if (row_.actHintRestarts) responseTime = 0;
}

void CradleweeLevel::bubbleOpened(rt::MovieClip& bubble) {
    const std::string symbol = bubble.symbol() ? bubble.symbol()->name : std::string();
    if (heroineBubble(symbol))
        actHint();
    else
        sideBubbleOpened(symbol);
}

// Per frame, right after the first-wish step.
void CradleweeLevel::levelTimers() {
    sceneSteps();
    const bool lastSecond = levelTime == 1 && tempTime == 24;
    if (lastSecond && !endGame && !endFlag && !levelPop && !winShown()) timingOut();
}

// Per frame, right after the happy pause: the level's timers, the bubble delays, the mood ladder.
void CradleweeLevel::lateTimers() {
    if (levelPop) {
        if (!ended_) {
            ended_ = true;
            levelEnded();
        }
        return;
    }
    sceneTimers();
    bubbleDelays();
    BabyReaction();
}

void CradleweeLevel::bubbleDelays() {
    if (nextAction.empty()) return;
    auto open = [this](const std::string& bubble) {
        say(bubble, nextAction);
        hintCnt = 0;
    };
    if (showhint && isClosed("hint") && ++hintCnt >= constants().bubbleDelay) {
        open("hint");
        showhint = false;
    }
    if (row_.motherDelay >= 0 && showhint1 && isClosed("hintM") && ++hintCnt >= row_.motherDelay) {
        open("hintM");
        showhint1 = false;
    }
}

// Places and bubbles.

void CradleweeLevel::place(int n) {
    bool* flags[] = {&pos1, &pos2, &pos3, &pos4, &pos5};
    for (int i = 0; i < 5; ++i)
        *flags[i] = i + 1 == n;
    auto& heroineAsker = askers().front();
    auto* clip = n >= 1 && n <= static_cast<int>(row_.places.size()) ? findClip(row_.places[n - 1]) : nullptr;
    heroineAsker.current = clip ? std::dynamic_pointer_cast<rt::MovieClip>(clip->shared()) : nullptr;
}

int CradleweeLevel::placeNumber() const {
    const bool flags[] = {pos1, pos2, pos3, pos4, pos5};
    for (int i = 0; i < 5; ++i)
        if (flags[i]) return i + 1;
    return 0;
}

rt::MovieClip* CradleweeLevel::heroine() const {
    const int n = placeNumber();
    return n >= 1 && n <= static_cast<int>(row_.places.size()) ? findClip(row_.places[n - 1]) : nullptr;
}

void CradleweeLevel::postWish(const std::string& wish) {
    nextAction = wish;
    showhint = true;
    hintCnt = 0;
}

void CradleweeLevel::requestMother() {
    showhint1 = true;
    hintCnt = 0;
}

void CradleweeLevel::say(const std::string& bubble, const std::string& label) {
    clip(bubble + ".hint").gotoAndStop(label);
    clip(bubble).gotoAndPlay(2);
}

void CradleweeLevel::close(const std::string& bubble) {
    clip(bubble).gotoAndStop(1);
}

bool CradleweeLevel::isOpen(const std::string& bubble) const {
    return clip(bubble).currentLabel() == "canAct";
}

bool CradleweeLevel::isClosed(const std::string& bubble) const {
    return clip(bubble).currentFrame() == 1;
}

bool CradleweeLevel::shows(const std::string& bubble, const std::string& label) const {
    return clip(bubble + ".hint").currentLabel() == label;
}

void CradleweeLevel::moveBubble(const std::string& bubble, double x, double y, double scaleX, double scaleY) {
    auto& b = clip(bubble);
    b.x = x;
    b.y = y;
    b.scaleX = scaleX;
    b.scaleY = scaleY;
}

bool CradleweeLevel::handOn(const std::string& label) const {
    return clip("hand").currentLabel() == label;
}

bool CradleweeLevel::labelOf(const std::string& name, const std::string& label) const {
    return clip(name).currentLabel() == label;
}

bool CradleweeLevel::labelHas(const std::string& name, const std::string& text) const {
    return clip(name).currentLabel().find(text) != std::string::npos;
}

bool CradleweeLevel::shown(const std::string& name) const {
    return child(name).visible;
}

void CradleweeLevel::show(const std::string& name, bool visible) {
    child(name).visible = visible;
}

void CradleweeLevel::input(const std::string& name, bool self) {
    if (auto* object = dynamic_cast<rt::InteractiveObject*>(&child(name))) object->mouseEnabled = self;
}

void CradleweeLevel::input(const std::string& name, bool self, bool children) {
    input(name, self);
    if (auto* object = dynamic_cast<rt::DisplayObjectContainer*>(&child(name)))
        object->mouseChildren = children;
}

void CradleweeLevel::send(const std::string& name, const std::string& label) {
    clip(name).gotoAndStop(label);
}

void CradleweeLevel::send(const std::string& name, int frame) {
    clip(name).gotoAndStop(frame);
}

void CradleweeLevel::stopLoopSounds() {
    using S = CradleweeSounds;
    playEffects("stopCry");
    playEffects("stopSob");
    stopEffect(S::SOUND_WATCH);
    stopEffect(S::SOUND_TENSED);
}

void CradleweeLevel::carryCharacter(const std::string& copy, int frame) {
    carry(copy);
    if (dragObject && frame > 0) dragObject->gotoAndStop(frame);
}

} // namespace cw
