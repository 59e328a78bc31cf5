#include "KinmuddleLevel.hpp"

#include "KinmuddleKit.hpp"

#include "sound/catalogues/KinmuddleSounds.hpp"

#include "runtime/MovieClip.hpp"

#include <algorithm>
#include <cmath>

namespace cw {

namespace {

using S = KinmuddleSounds;

bool among(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

KinmuddleLevel::KinmuddleLevel(LevelConstants constants)
    : BubbleLevel(kinmuddleKit(), std::move(constants)) {}

KinmuddleLevel::~KinmuddleLevel() = default;

// Sounds.

void KinmuddleLevel::nuviQuiet() {
    playEffects("stopCry");
    playEffects("stopSob");
    stopEffect(S::SOUND_WATCH);
    stopEffect(S::SOUND_TENSED);
}

void KinmuddleLevel::rufoQuiet() {
    for (int id :
         {S::SOUND_CRYM, S::SOUND_SLEEPM, S::SOUND_LAUGHM, S::SOUND_SOBM, S::SOUND_NORMALM, S::SOUND_EFFORTM})
        stopEffect(id);
}

void KinmuddleLevel::stopNuviLoopSounds() {
    const int at = soundPlace();
    auto* clip = at ? findClip(placeClip('H', at)) : nullptr;
    if (!clip) return;
    const std::string label = clip->currentLabel();
    auto has = [&label](const char* word) { return label.find(word) != std::string::npos; };
    if (!has("cry")) playEffects("stopCry");
    if (!has("sob")) playEffects("stopSob");
    if (!has("watch")) stopEffect(S::SOUND_WATCH);
    if (!has("tense")) stopEffect(S::SOUND_TENSED);
}

// Instances.

void KinmuddleLevel::show(const std::string& name, bool visible) {
    child(name).visible = visible;
}

bool KinmuddleLevel::shown(const std::string& name) const {
    auto* object = find(name);
    return object && object->visible;
}

void KinmuddleLevel::input(const std::string& name, bool self, bool children) {
    auto& clip = mc(name);
    clip.mouseEnabled = self;
    clip.mouseChildren = children;
}

void KinmuddleLevel::to(const std::string& name, const std::string& label) {
    mc(name).gotoAndStop(label);
}

void KinmuddleLevel::to(const std::string& name, int frame) {
    mc(name).gotoAndStop(frame);
}

bool KinmuddleLevel::labelIs(const std::string& name, const std::string& label) const {
    auto* clip = findClip(name);
    return clip && clip->currentLabel() == label;
}

bool KinmuddleLevel::labelHas(const std::string& name, const std::string& text) const {
    auto* clip = findClip(name);
    return clip && clip->currentLabel().find(text) != std::string::npos;
}

int KinmuddleLevel::frameOf(const std::string& name) const {
    auto* clip = findClip(name);
    return clip ? clip->currentFrame() : 0;
}

void KinmuddleLevel::placeAt(const std::string& name, double x, double y, double scaleX, double scaleY) {
    auto& object = child(name);
    object.x = x;
    object.y = y;
    if (!std::isnan(scaleX)) object.scaleX = scaleX;
    if (!std::isnan(scaleY)) object.scaleY = scaleY;
}

void KinmuddleLevel::childIndex(const std::string& name, int index) {
    auto& object = child(name);
    if (object.parent() == this) setChildIndex(&object, std::clamp(index, 0, numChildren() - 1));
}

void KinmuddleLevel::inFrontOf(const std::string& name, const std::string& other) {
    auto& object = child(name);
    auto& ahead = child(other);
    if (object.parent() != this || ahead.parent() != this) return;
    const int at = getChildIndex(&ahead);
    setChildIndex(&object, getChildIndex(&object) < at ? at : at + 1);
}

void KinmuddleLevel::behind(const std::string& name, const std::string& other) {
    auto& object = child(name);
    auto& after = child(other);
    if (object.parent() != this || after.parent() != this) return;
    const int at = getChildIndex(&after);
    setChildIndex(&object, getChildIndex(&object) < at ? at - 1 : at);
}

// Bubbles.

bool KinmuddleLevel::isOpen(const std::string& bubble) const {
    return labelIs(bubble, "canAct");
}

bool KinmuddleLevel::isClosed(const std::string& bubble) const {
    return frameOf(bubble) == 1;
}

bool KinmuddleLevel::hintShows(const std::string& bubble, const std::string& label) const {
    return labelIs(bubble + ".hint", label);
}

void KinmuddleLevel::thought(const std::string& bubble, const std::string& label) {
    to(bubble + ".hint", label);
    mc(bubble).gotoAndPlay(2);
}

void KinmuddleLevel::closeFor(const std::string& wish) {
    const std::string bubble = bubbleOf(wish);
    if (!bubble.empty() && findClip(bubble)) close(bubble);
}

bool KinmuddleLevel::handOn(const std::string& label) const {
    return labelIs(kitSettings().hintHand, label);
}

void KinmuddleLevel::bubbleOpened(rt::MovieClip& bubble) {
    // The open bubble lets taps through to the scene from now on.
    bubble.mouseEnabled = false;
    bubble.mouseChildren = false;
    changeExp = true;
    if (bubble.name == "hintH")
        actHintH();
    else if (bubble.name == "hintN")
        actHintN();
    else if (bubble.name == "hintM")
        actHintM();
}

// The wish.

void KinmuddleLevel::setWish(const std::string& wish) {
    nextAction = wish;
    ++wishSerial_;
    for (auto& a : askers())
        a.nextAction = wish;
}

std::string KinmuddleLevel::askerOf(const std::string& wish) const {
    if (wish.rfind("h", 0) == 0) return "H";
    if (wish.rfind("m_", 0) == 0) return "M";
    return "N";
}

std::string KinmuddleLevel::bubbleOf(const std::string& wish) const {
    const Asker* a = findAsker(askerOf(wish));
    return a ? a->spec.bubble : std::string();
}

bool KinmuddleLevel::wants(const std::string& wish) const {
    return nextAction == wish && servedSerial_ != wishSerial_ && isOpen(bubbleOf(wish));
}

bool KinmuddleLevel::wantsAny(const std::vector<std::string>& wishes) const {
    return among(wishes, nextAction) && wants(nextAction);
}

void KinmuddleLevel::waits(Asker& a) {
    a.isWaiting = false;
    a.waitingTime = 0;
}

void KinmuddleLevel::calm(Asker& a) {
    a.isWaiting = true;
    a.waitingTime = 0;
}

void KinmuddleLevel::openBubble(Asker& a) {
    a.nextAction = nextAction;
    a.showBubble = true;
}

void KinmuddleLevel::post(Asker& a) {
    waits(a);
    changeExp = false;
    openBubble(a);
}

void KinmuddleLevel::postCalm(Asker& a) {
    calm(a);
    changeExp = false;
    openBubble(a);
}

bool KinmuddleLevel::served() {
    // A wish is served once: the serve that comes second finds it spent.
    if (servedSerial_ == wishSerial_) return false;
    servedSerial_ = wishSerial_;
    updateScoreBar();
    handOff();
    scoreSteps(askerOf(nextAction));
    return true;
}

// Row gates.

KinmuddleLevel::Gate KinmuddleLevel::at(char who, int n) const {
    return [this, who, n] { return (who == 'H' ? posH : who == 'N' ? posN : posM)[n]; };
}

KinmuddleLevel::Gate KinmuddleLevel::at(char who, int n, Gate also) const {
    return [flag = at(who, n), also = std::move(also)] { return flag() && also(); };
}

KinmuddleLevel::Gate KinmuddleLevel::openAmong(std::initializer_list<const char*> wishes) const {
    return [this, list = std::vector<std::string>(wishes.begin(), wishes.end())] { return wantsAny(list); };
}

void KinmuddleLevel::timerDone(int n) {
    loopCnt = 0;
    isCan[n] = false;
}

// Places.

std::string KinmuddleLevel::placeClip(char who, int n) const {
    const char* stem = who == 'H' ? "baby" : who == 'N' ? "nanny" : "rufo";
    return stem + std::to_string(n);
}

void KinmuddleLevel::place(char who, int n) {
    auto& flags = who == 'H' ? posH : who == 'N' ? posN : posM;
    flags.fill(false);
    if (n > 0 && n < static_cast<int>(flags.size())) flags[n] = true;
}

int KinmuddleLevel::placeOf(char who) const {
    const auto& flags = who == 'H' ? posH : who == 'N' ? posN : posM;
    for (int n = 1; n < static_cast<int>(flags.size()); ++n)
        if (flags[n]) return n;
    return 0;
}

std::shared_ptr<rt::MovieClip> KinmuddleLevel::clipAt(char who, int n) const {
    auto* clip = n > 0 ? findClip(placeClip(who, n)) : nullptr;
    return clip ? std::static_pointer_cast<rt::MovieClip>(clip->shared()) : nullptr;
}

void KinmuddleLevel::showPlace(char who, int n) {
    const std::string clip = placeClip(who, n);
    show(clip);
    input(clip, true, false);
    place(who, n);
}

int KinmuddleLevel::nuviPlace() const {
    return placeOf('H');
}

int KinmuddleLevel::soundPlace() const {
    const int at = placeOf('H');
    return at <= 3 ? at : 0;
}

// The driver's hooks.

void KinmuddleLevel::levelTimers() {
    stopNuviLoopSounds();
    earlyTimers();
}

void KinmuddleLevel::lateTimers() {
    timers();
    refreshMoods();
}

void KinmuddleLevel::refreshMoods() {
    // The ladders step the clip of the place that stands now, by that place's table.
    Asker& h = nuvi();
    const int at = nuviPlace();
    h.current = clipAt('H', at);
    h.spec.ladder = at ? nuviLadder(at) : MoodLadder{};
    if (!findAsker("N")) return;
    Asker& n = nanny();
    const int where = nannyPlace();
    n.current = clipAt('N', where);
    MoodLadder ladder;
    if (where)
        for (const auto& [calmLabel, tenseLabel] : nannyPairs(where))
            ladder = ladder.plus({cw::to(exact(calmLabel), tenseLabel)});
    n.spec.ladder = ladder;
}

// Taps.

void KinmuddleLevel::dropTests() {
    for (const auto& row : drops) {
        if (!carrying()) return;
        if (!carries(row.copy) || !among(row.wishes, nextAction) || servedSerial_ == wishSerial_) continue;
        if (row.bubble && !isOpen(bubbleOf(nextAction))) continue;
        if ((row.gate && !row.gate()) || !pointerOver(row.target)) continue;
        const auto keep = shared();
        removeDragObject();
        if (auto* zone = findClip(row.target); zone && zone->name.rfind("hit", 0) == 0)
            zone->mouseEnabled = false;
        closeFor(nextAction);
        served();
        if (row.then) row.then();
        return;
    }
}

void KinmuddleLevel::pick(const std::string& name) {
    for (const auto& row : picks) {
        if (row.name != name || (row.gate && !row.gate())) continue;
        if (row.tap) {
            row.tap();
        } else {
            picking_ = &row;
            attachDragObject();
            picking_ = nullptr;
        }
        return;
    }
}

std::string KinmuddleLevel::copyFor(const std::string& name) {
    return picking_ && !picking_->copy.empty() ? picking_->copy : "D" + name;
}

std::string KinmuddleLevel::homeFor(const std::string& name) {
    return picking_ && !picking_->home.empty() ? picking_->home : name;
}

void KinmuddleLevel::actProp() {
    if (picking_ && picking_->picked) picking_->picked();
    // A carried character has no place and no bubble up; Nuvi's mood sounds stop with her.
    if (carries("Dbaby")) {
        handOff();
        nuviQuiet();
        place('H', 0);
    } else if (carries("Dnanny")) {
        handOff();
        place('N', 0);
    }
    for (const auto& row : props) {
        if (!carries(row.copy)) continue;
        if (!row.wishes.empty() && !wantsAny(row.wishes)) continue;
        if (row.gate && !row.gate()) continue;
        if (row.frame > 0) dragObject->gotoAndStop(row.frame);
        if (row.hand == "-")
            handOff();
        else if (!row.hand.empty())
            handTo(row.hand);
        if (!row.zone.empty()) input(row.zone, true, false);
        if (row.more) row.more();
    }
}

bool KinmuddleLevel::refusesReturn() {
    wrongDropSteps();
    return staysCarried();
}

void KinmuddleLevel::penaltyAndJumps() {
    // A missed drop costs only once the open wish's bubble has shown it, and only for an impatient asker.
    if (!changeExp) return;
    refreshMoods();
    Asker& h = nuvi();
    if (h.open() && h.current) {
        h.waitingTime = 0;
        moveBar(-kitSettings().penaltyFrames);
        ladderStep(h, nuviJump(nuviPlace()));
    }
    if (findAsker("N") && nanny().open()) nannyPenalty();
}

bool KinmuddleLevel::nannyPenalty() {
    Asker& n = nanny();
    if (!n.current) return false;
    const std::string label = n.current->currentLabel();
    for (const auto& [calmLabel, tenseLabel] : nannyPairs(nannyPlace())) {
        if (label != calmLabel && label != tenseLabel) continue;
        if (label == calmLabel) n.current->gotoAndStop(tenseLabel);
        n.waitingTime = 0;
        moveBar(-kitSettings().penaltyFrames);
        return true;
    }
    return false;
}

} // namespace cw
