/*
 * Runs the play of one level on top of a LevelBase: carrying copies of props, serving askers'
 * wishes, score bar, clock, sound cues and level end. A tap is matched against pick, drop or tap
 * rules; a match that belongs to an asker goes through served and serve, which score it before the
 * rule's reaction runs. A wrong drop goes through setTweenValue, which charges the penalty at once
 * and starts the glide home; onMotionFinish then releases the copy. That glide has to be made
 * first, by kitInitCommon. The carrier, wish book and score hold the state these paths share.
 */
#include "episode/kit/LevelKit.hpp"

#include "episode/kit/ArtContract.hpp"
#include "episode/kit/SingleWishKit.hpp"

#include "episode/EpisodeDocument.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/LevelBase.hpp"
#include "episode/ScoreRecord.hpp"
#include "sound/SoundController.hpp"

#include "runtime/Diagnostics.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Random.hpp"
#include "runtime/Stage.hpp"
#include "runtime/TextField.hpp"
#include "runtime/Tween.hpp"
#include "runtime/library/Symbol.hpp"
#include "runtime/services/Services.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

namespace cw {

namespace {

// One watcher serves every kit in the program. As a function-local static it is built on first
// use, so it does not depend on the order in which other statics are set up.
LevelKit::ServeWatcher& serveWatcher() {
    static LevelKit::ServeWatcher watcher;
    return watcher;
}

LevelKit::ArtWatcher& artWatcher() {
    static LevelKit::ArtWatcher watcher;
    return watcher;
}

constexpr double GLIDE_SECONDS = 0.4;
constexpr double HAND_WAIT_X = -300; // off the stage, where the art keeps the hand before a level shows it

// Gives null both for a null object and for one that is not a MovieClip, so callers need a single
// check.
std::shared_ptr<rt::MovieClip> clipPtr(rt::DisplayObject* object) {
    return object ? std::dynamic_pointer_cast<rt::MovieClip>(object->shared()) : nullptr;
}

} // namespace

// The asker rows are read from the constants_ member because the parameter has been moved from.
// constants_ must therefore stay declared before wishes_ in the class, as members are initialised
// in that order.
LevelKit::LevelKit(LevelBase& level, const KitSettings& settings, LevelConstants constants)
    : level_(level), art_(level), settings_(settings), constants_(std::move(constants)),
      wishes_(constants_.askers) {
    // The fill window's count, by its name: a level's own countdown may count in it (sharedCount).
    names_.bindCounter("timeCounter1", score_.windowCount());
}

LevelKit::~LevelKit() = default;

EpisodeStatics& LevelKit::statics() const {
    return level_.statics();
}

SoundController* LevelKit::sounds() const {
    return statics().soundController.get();
}

// A negative music sets the volume of the music as a whole, any other number that of one entry in
// the controller's list. False means the change was held back: no controller, music off, or
// paused.
bool LevelKit::changeMusicVolume(double percent, int music) {
    SoundController* controller = sounds();
    if (!controller || statics().musicOff || statics().Paused) return false;
    if (music < 0) {
        controller->setMusicVolume(percent);
    } else if (static_cast<std::size_t>(music) < controller->musics.size() && controller->musics[music]) {
        controller->musics[music]->setVolume(percent);
    }
    // Also reached when the index is past the end of the list or its entry is null; nothing was
    // changed then, yet the answer is true.
    return true;
}

EpisodeDocument* LevelKit::document() const {
    return level_.document();
}

// The level's own value wins over the episode's settings; popupRule and timeBonus choose in the
// same way.
double LevelKit::parkX() const {
    return constants_.parkX.value_or(settings_.parkX);
}

const PopupRule& LevelKit::popupRule() const {
    return constants_.popup ? *constants_.popup : settings_.popup;
}

// Names and timers.

bool LevelKit::askerOperation(const std::string& name, bool run) {
    // With run false this only asks whether some asker knows the name and stops at the first that
    // does. With run true it goes through them all, so one name can act on several askers, for
    // instance when two rows share a tick name.
    bool found = false;
    for (auto& a : wishes_.askers()) {
        const std::string& suffix = a.row().suffix;
        // The name must be longer than the suffix. With suffix "2", "actHint2" splits into
        // "actHint" and that asker; an empty suffix matches every non-empty name and leaves it
        // whole, so such an asker answers to plain "actHint".
        const bool ends = name.size() > suffix.size() &&
                          name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
        const std::string op = ends ? name.substr(0, name.size() - suffix.size()) : std::string();
        // At most one action per asker, the first that fits. The tick and cleanup names are
        // compared with the whole name, without cutting off the suffix.
        void (LevelKit::*act)(Asker&) = nullptr;
        if (op == "actHint")
            act = &LevelKit::actHint;
        else if (op == "resetPera")
            act = &LevelKit::resetWish;
        else if (!a.row().tick.empty() && a.row().tick == name)
            act = &LevelKit::reaction;
        else if (!a.row().cleanup.empty() && a.row().cleanup == name)
            act = &LevelKit::runLoopGuards;
        if (!act) continue;
        found = true;
        if (!run) return true;
        (this->*act)(a);
    }
    return found;
}

bool LevelKit::call(const std::string& name) {
    const auto keep = level_.shared(); // an operation may end the level
    // The level's own table is asked first, so an operation bound there hides an asker operation
    // of the same name. An entry with an empty function counts as answered: nothing runs and
    // nothing is reported.
    if (const auto* operation = names_.operation(name)) {
        if (*operation) (*operation)();
        return true;
    }
    if (askerOperation(name, true)) return true;
    rt::reportProblem(level_.path() + ": no level operation \"" + name + "\"");
    return false;
}

bool LevelKit::answers(const std::string& name) const {
    // The const_cast is needed because askerOperation can run things; with run false it returns
    // before it does.
    return names_.operation(name) || const_cast<LevelKit*>(this)->askerOperation(name, false);
}

// Returns null after the report, so a caller has to check before counting.
int* LevelKit::counter(const std::string& name) {
    int* n = names_.counter(name);
    if (!n) rt::reportProblem(level_.path() + ": no level counter \"" + name + "\"");
    return n;
}

// An unknown flag is reported and reads as false; one bound to an empty function reads as false
// without a report.
bool LevelKit::flag(const std::string& name) const {
    const auto* test = names_.flag(name);
    if (!test) rt::reportProblem(level_.path() + ": no level flag \"" + name + "\"");
    return test && *test && (*test)();
}

FrameTimer& LevelKit::addTimer(std::string name, int length, FrameTimer::Action done) {
    return timers_.add(std::move(name), length, std::move(done));
}

FrameTimer& LevelKit::timer(const std::string& name) {
    if (auto* t = timers_.find(name)) return *t;
    rt::reportProblem(level_.path() + ": no frame timer \"" + name + "\"");
    // The caller gets a reference in any case. All unknown names share this one spare timer, and
    // it is stopped at each such lookup so that a start by an earlier caller does not carry on.
    static FrameTimer spare("", 0, {});
    spare.stop();
    return spare;
}

bool LevelKit::timerRuns(const std::string& name) const {
    const auto* t = timers_.find(name);
    return t && t->running();
}

// Clock, score and bar.

std::string LevelKit::clockText(int seconds) {
    // Negative time shows as "00:00". 125 seconds give minutes 2 and rest 5, hence "02:05"; from
    // 100 minutes on the left part simply grows, so 6000 gives "100:00". Even the largest int
    // needs only 11 characters of the buffer.
    seconds = std::max(0, seconds);
    char text[16];
    char* at = text;
    const int minutes = seconds / 60, rest = seconds % 60;
    if (minutes < 10) *at++ = '0';
    at = std::to_chars(at, text + sizeof text, minutes).ptr;
    *at++ = ':';
    *at++ = static_cast<char>('0' + rest / 10);
    *at++ = static_cast<char>('0' + rest % 10);
    return std::string(text, at);
}

void LevelKit::getGameTime(int lTime) {
    level_.tf(art::CLOCK).text = clockText(lTime);
}

void LevelKit::writeScoreText() {
    auto& field = level_.tf(art::SCORE);
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, gameScore()).ptr;
    const std::string_view text(digits, static_cast<std::size_t>(end - digits));
    // The field is written only when the digits differ. They are compared in the stack buffer, so
    // calling this with an unchanged score builds no string and leaves the field alone.
    if (field.text.get() != text) field.text = std::string(text);
}

// reachedZero is cleared on each call and can become true only on a call where score_.tick reports
// a change, so a clock that rests at zero does not raise it by itself.
void LevelKit::clockTick(bool& reachedZero) {
    reachedZero = false;
    if (!score_.tick(constants_.countsDown)) return;
    getGameTime(levelTime());
    reachedZero = levelTime() == 0;
}

int LevelKit::barFrame() const {
    return clip(art::BAR).currentFrame();
}

// Takes any number: below 1 the bar stays on its first frame, beyond the end on its last. A loss
// of 5 frames from frame 3 asks for -2 and ends at 1.
void LevelKit::setBar(int frame) {
    auto& bar = clip(art::BAR);
    bar.gotoAndStop(std::clamp(frame, 1, bar.totalFrames()));
}

void LevelKit::setBarOutright(int frame) {
    setBar(frame);
    // With the window left open, fillBarStep would go on moving the bar away from the frame just
    // set.
    score_.closeFillWindow();
}

void LevelKit::moveBar(int frames) {
    setBar(barFrame() + frames);
    // Only a gain plays the child clip, and it does so even when the bar already stood on its last
    // frame. Losses and a move of 0 leave it alone.
    if (frames > 0 && !settings_.barGainChild.empty())
        if (auto* heart = artClip(std::string(art::BAR) + "." + settings_.barGainChild)) heart->play();
}

void LevelKit::updateScoreBar(int barStep) {
    // serve tells the watcher itself and sets serveNoted_; a score that comes without a serve is
    // reported here with a null asker. The exchange stands first in the condition so that the flag
    // is cleared on every call, watcher or not.
    if (!std::exchange(serveNoted_, false) && serveWatcher()) serveWatcher()(*this, nullptr, {});
    score_.addPoints(100);
    // For a Step bar the first positive value counts: the argument, then the step of the rule
    // being served, then the level's own. With argument 0, serveStep_ 4 and barStep 10 the bar
    // moves 4. Other bars move at once only for a positive argument; otherwise the fill window
    // opens and fillBarStep does the moving.
    if (settings_.bar == BarKind::Step)
        moveBar(barStep > 0 ? barStep : serveStep_ > 0 ? serveStep_ : constants_.barStep);
    else if (barStep > 0)
        moveBar(barStep);
    else
        score_.openFillWindow();
}

void LevelKit::countDown1() {
    score_.countFillWindow(constants_.fillWindow);
}

void LevelKit::fillBarStep() {
    if (settings_.bar != BarKind::Fill) return;
    if (score_.fillWindowOpen()) countDown1();
    // Asked a second time because countDown1 may just have closed the window; the bar must not
    // gain a frame after that.
    if (!score_.fillWindowOpen()) return;
    if (score_.fillStep(constants_.fillPeriod)) moveBar(1);
}

// Effect cues.

bool LevelKit::cuesSilent() const {
    // Cues fall silent once the clock is at zero, and after that by form: the Bubble form goes by
    // endGame, the other by the shared levelup mark.
    if (levelTime() <= 0) return true;
    return settings_.form == LevelForm::Bubble ? endGame() : statics().levelup;
}

// The silence holds for stop cues as well as play cues. Code that must stop a sound after the end
// has to call stopEffect or stopAllEffects, which do not ask cuesSilent.
void LevelKit::playEffects(const std::string& cue) {
    if (!cuesSilent()) playFound(constants_.cues.find(cue));
}

// A null row, which is how an unknown cue arrives here, does nothing.
void LevelKit::playFound(const EffectCue* row) {
    if (!row) return;
    if (row->action == EffectCue::Play)
        playEffect(row->id);
    else
        stopEffect(row->id);
}

// A negative id stands for no sound and is skipped, here and in stopEffect.
void LevelKit::playEffect(int id) {
    if (auto* s = sounds(); s && id >= 0) s->playSound(id);
}

void LevelKit::stopEffect(int id) {
    if (auto* s = sounds(); s && id >= 0) s->stopSound(id);
}

void LevelKit::stopAllEffects() {
    if (auto* s = sounds()) s->stopAllSoundEffects();
}

// Lookups.

rt::MovieClip& LevelKit::clip(const std::string& path) const {
    return level_.mc(path);
}

// Null when nothing has that path and also when the object there is not a movie clip; the
// "IfThere" methods and the label tests rest on this, and treat both as absent.
rt::MovieClip* LevelKit::findClip(const std::string& path) const {
    auto* object = level_.find(path);
    return object ? object->asMovieClip() : nullptr;
}

void LevelKit::show(const std::string& name, bool visible) {
    level_.child(name).visible = visible;
}

bool LevelKit::shown(const std::string& name) const {
    auto* object = level_.find(name);
    return object && object->visible;
}

void LevelKit::input(const std::string& name, bool self) {
    // An object that takes no input, such as a plain shape, is passed over, but the name itself is
    // looked up with child, not with the forgiving find.
    if (auto* object = inputOf(&level_.child(name))) object->mouseEnabled = self;
}

void LevelKit::input(const std::string& name, bool self, bool children) {
    input(name, self);
    if (auto* object = level_.child(name).asContainer()) object->mouseChildren = children;
}

void LevelKit::send(const std::string& name, const std::string& label) {
    clip(name).gotoAndStop(label);
}

void LevelKit::send(const std::string& name, int frame) {
    clip(name).gotoAndStop(frame);
}

void LevelKit::sendIfThere(const std::string& name, const std::string& label) {
    if (auto* c = findClip(name)) c->gotoAndStop(label);
}

void LevelKit::playFromIfThere(const std::string& name, int frame) {
    if (auto* c = findClip(name)) c->gotoAndPlay(frame);
}

void LevelKit::playFromIfThere(const std::string& name, const std::string& label) {
    if (auto* c = findClip(name)) c->gotoAndPlay(label);
}

void LevelKit::playFrom(const std::string& name, int frame) {
    clip(name).gotoAndPlay(frame);
}

void LevelKit::playFrom(const std::string& name, const std::string& label) {
    clip(name).gotoAndPlay(label);
}

bool LevelKit::labelIs(const std::string& name, const std::string& label) const {
    auto* c = findClip(name);
    return c && c->currentLabel() == label;
}

bool LevelKit::labelHas(const std::string& name, const std::string& text) const {
    auto* c = findClip(name);
    return c && c->currentLabel().find(text) != std::string::npos;
}

// 0 means there is no such clip; the frames of a clip count from 1.
int LevelKit::frameOf(const std::string& name) const {
    auto* c = findClip(name);
    return c ? c->currentFrame() : 0;
}

// Both ends are included and may come in either order. For 5 and 2 the bounds are swapped, one of
// 4 numbers is drawn and 2 is added, giving 2 to 5.
int LevelKit::randomRange(int min, int max) {
    if (max < min) std::swap(min, max);
    return min + rt::Random::shared().nextInt(max - min + 1);
}

rt::Point LevelKit::pointer() {
    return rt::Stage::current().pointer();
}

bool LevelKit::pointerOver(const std::string& path) const {
    auto* object = level_.find(path);
    const rt::Point p = pointer();
    return object && object->hitTestPoint(p.x, p.y, false);
}

rt::InteractiveObject* LevelKit::inputOf(rt::DisplayObject* object) {
    return rt::asInteractive(object);
}

std::string LevelKit::targetName(rt::Event& event) {
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    return target ? target->name : std::string();
}

void LevelKit::raiseToTop(rt::DisplayObject& object) {
    auto* parent = object.parent();
    if (!parent || parent->children().back().get() == &object) return; // on top already: nothing moves
    parent->setChildIndex(&object, parent->numChildren() - 1);
}

// Carrying.

bool LevelKit::returning() const {
    return carrier_.returning();
}

bool LevelKit::carries(const std::string& copyName) const {
    return carrier_.carries(copyName);
}

void LevelKit::attachDragObject() {
    pickUp(copyFor(str()), homeFor(str()), nullptr);
}

void LevelKit::attachDragObject(const PickRule& rule) {
    // The rule's own copy and home win over the names derived from str(); each is chosen apart
    // from the other, so a rule may name just one of them.
    pickUp(rule.copy.empty() ? copyFor(str()) : rule.copy, rule.home.empty() ? homeFor(str()) : rule.home,
           &rule);
}

void LevelKit::pickUp(const std::string& copyName, const std::string& homeName, const PickRule* rule) {
    // A pick is silently refused while something is carried, after the end, while the level wants
    // leave to pick and has none, or when pickRefused says so. Nothing has been touched at this
    // point, so a refusal needs no undoing.
    if (carrying() || endGame() || (constants_.picksNeedCanPick && !carrier_.picksAllowed()) || pickRefused())
        return;
    auto copy = clipPtr(rowOrOwn(rule ? rule->copy : std::string(), copyName));
    if (!copy) {
        rt::reportProblem(level_.path() + ": no drag copy for \"" + str() + "\"");
        return;
    }
    // The home may be null, for a copy that belongs nowhere. It has to be set before leaveHome,
    // which is given no home and works on the one the carrier knows.
    carrier_.setHome(clipPtr(rowOrOwn(rule ? rule->home : std::string(), homeName)));
    carrier_.leaveHome(constants_.steppingHomes);
    carrier_.take(copy);
    playEffects("click");
    if (auto* hand = artClip(settings_.handCursor)) hand->visible = false;
    // The rule's own step and the hooks run with the copy already carried. runProps depends on
    // this, since its rules are matched by the carried copy.
    if (rule && rule->picked) rule->picked();
    lifted();
    actProp();
    runProps();
    carrier_.followPointer();
    if (settings_.raiseCopy) raiseToTop(*copy);
    hideMouse();
}

// Puts a copy in the player's hand without the checks, click and prop rules of pickUp. The home is
// forgotten, so one left over from an earlier pick is not taken for this copy's.
void LevelKit::carry(const std::string& copyName) {
    auto copy = clipPtr(namedByLevel(copyName));
    if (!copy) {
        rt::reportProblem(level_.path() + ": no carried copy \"" + copyName + "\"");
        return;
    }
    carrier_.take(copy);
    carrier_.forgetHome();
    carrier_.followPointer();
    if (settings_.raiseCopy || settings_.form == LevelForm::Hint) raiseToTop(*copy);
    if (auto* hand = artClip(settings_.handCursor)) hand->visible = false;
}

void LevelKit::removeDragObject() {
    if (!carrier_.carrying()) return;
    carrier_.release(parkX());
    if (settings_.releaseResetsHintHand) pointHandNone();
    // Only the Bubble form brings the hand cursor back after a release, and not after the end.
    // handFollows must come first, because attachHand does nothing while the hand is not
    // following.
    if (settings_.form == LevelForm::Bubble && !endGame() && handAfterRelease()) {
        carrier_.handFollows(true);
        attachHand();
    }
}

// Answers a wrong drop. wrongDropSteps runs even if the return is then refused. canGlideHome has
// to vouch for both a copy and a home, because neither pointer is checked again below.
void LevelKit::setTweenValue() {
    if (!carrier_.canGlideHome()) return;
    wrongDropSteps();
    if (refusesReturn()) return; // no sound, no penalty: the copy simply stays carried
    beforeReturn();
    auto copy = carrier_.carried();
    const auto homeClip = carrier_.home();
    auto* space = copy->parent() ? static_cast<rt::DisplayObject*>(copy->parent()) : &level_;
    const rt::Point from = space->globalToLocal(pointer());
    // returnPlaces is looked up by the copy's name, returnPoints by the home's name. A point beats
    // a place: when both are listed, the place found here is not used.
    rt::DisplayObject* place = homeClip.get();
    if (auto it = constants_.returnPlaces.find(copy->name); it != constants_.returnPlaces.end())
        if (auto* other = artObject(it->second)) place = other;
    rt::Point home{place->x, place->y};
    if (auto it = constants_.returnPoints.find(homeClip->name); it != constants_.returnPoints.end()) {
        // Listed points are in the level's coordinates, while a place's x and y are in those of
        // its own parent. Both are turned into the space of the copy's parent, since that is where
        // the copy is moved.
        home = space->globalToLocal(level_.localToGlobal(it->second));
    } else if (auto* homeParent = place->parent()) {
        home = space->globalToLocal(homeParent->localToGlobal(home));
    }
    carrier_.startGlideHome(from, home);
    playEffects("drop");
    // The penalty falls as the glide starts, not when it ends; the copy is still carried during
    // this call.
    penaltyAndJumps();
}

void LevelKit::penaltyAndJumps() {
    // Counting is finished before the second loop starts, because ladderStep can change an asker's
    // label and ruleFor reads that label to tell whether a jump is due.
    int open = 0;
    for (auto& a : wishes_.askers())
        if (a.open() && a.row().costsBar &&
            (!a.row().costsOnlyOnJump ||
             (a.current() && a.row().jump.ruleFor(a.current()->currentLabel(), {a.called(), a.held()}))))
            ++open;
    // With 2 askers counted and penaltyFrames 3, OnceIfAnyOpen takes 3 frames and EachOpenAsker
    // takes 6.
    switch (settings_.penalty) {
    case Penalty::OnceIfAnyOpen:
        if (open > 0) moveBar(-settings_.penaltyFrames);
        break;
    case Penalty::EachOpenAsker:
        moveBar(-settings_.penaltyFrames * open);
        break;
    case Penalty::Never:
        break;
    }
    for (auto& a : wishes_.askers()) {
        // These askers start their wait again even when not open; open ones do so in any case,
        // after their jump.
        if (a.row().restartsOnWrongDrop) a.restartWait();
        if (!a.open()) continue;
        ladderStep(a, a.row().jump);
        a.restartWait();
    }
}

void LevelKit::onMotionFinish() {
    // Skips a finish that comes when the copy has already been released, or when the copy was
    // taken by carry and has no home.
    if (!carrier_.carrying() || !carrier_.home()) return;
    carrier_.endGlideHome(constants_.steppingHomes, constants_.keptSteps);
    // returned runs while the copy is still carried and its home still known. The release comes
    // last, as it ends the carry and may bring the hand cursor back.
    returned();
    carrier_.forgetHome();
    removeDragObject();
}

void LevelKit::attachHand() {
    if (!carrier_.handFollowing()) return;
    auto* hand = artClip(settings_.handCursor);
    if (!hand) return;
    placeAtPointer(*hand);
    hand->visible = true;
    if (settings_.raiseHand) raiseToTop(*hand);
    hideMouse();
}

void LevelKit::placeAtPointer(rt::MovieClip& hand) {
    auto* space = hand.parent() ? static_cast<rt::DisplayObject*>(hand.parent()) : &level_;
    // The hand lies right under the pointer, so with input on it would itself catch the taps meant
    // for what is beneath it.
    hand.mouseEnabled = false;
    hand.mouseChildren = false;
    // The pointer rests where the last screen's button was tapped, over whatever of this level lies
    // there: the hand waits off the stage until the pointer moves.
    const rt::Point p = pointer();
    if (!handStartPointer_) handStartPointer_ = p;
    if (!pointerMoved_ && p == *handStartPointer_) {
        hand.x = HAND_WAIT_X;
        return;
    }
    // Stays set from the first movement on, so coming back to the starting point does not send the
    // hand away again.
    pointerMoved_ = true;
    const rt::Point at = handSpace_.toLocal(*space, p);
    hand.x = at.x;
    hand.y = at.y;
}

// Every rule that fits is applied, in order, not just the first. An empty wish list or an empty
// when sets no condition.
void LevelKit::runProps() {
    for (const auto& rule : wishes_.props()) {
        if (!carries(rule.copy)) continue;
        if (!rule.wishes.empty() && !wantsAny(rule.wishes)) continue;
        if (rule.when && !rule.when()) continue;
        // Frame 0 leaves the copy on its frame. For the hint hand an empty text changes nothing,
        // "-" sends it to frame 1 and anything else is taken as a label.
        if (rule.frame > 0) carrier_.carried()->gotoAndStop(rule.frame);
        if (rule.hand == "-")
            pointHand(1);
        else if (!rule.hand.empty())
            pointHand(rule.hand);
        if (!rule.zone.empty())
            if (auto* zone = dynamic_cast<rt::InteractiveObject*>(artObject(rule.zone))) {
                // kitInitCommon switches the zones off, so a zone takes taps only once a fitting
                // copy is carried. With mouseChildren off the tap's target is the zone itself,
                // whose name the rules are matched by, and not some child of it.
                zone->mouseEnabled = true;
                if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(zone)) box->mouseChildren = false;
            }
        if (rule.more) rule.more();
    }
}

bool LevelKit::awaits(const Asker& a, const std::string& wish) const {
    // Unlike wants, which holderOf uses for rules tied to an open bubble, this looks only at the
    // next wish and whether it has been served.
    return a.nextAction() == wish && !a.servedAlready();
}

bool LevelKit::wantsAny(const std::vector<std::string>& wishes) const {
    for (const auto& a : wishes_.askers())
        for (const auto& wish : wishes)
            if (wants(a, wish)) return true;
    return false;
}

const Tap& LevelKit::beginTap(rt::Event& event) {
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    // The target may be something other than a display object; the tap is then kept with an empty
    // name and a null target.
    return wishes_.beginTap(Tap{target ? target->name : std::string(), target});
}

bool LevelKit::hudTap(const std::string& name) {
    controls_.linkTap(*this, name);
    return false; // the tap goes on through the level
}

const Asker* LevelKit::askerFor(const std::string& suffix, const std::string&) const {
    return findAsker(suffix);
}

const Asker* LevelKit::holderOf(const std::string& suffix, const std::string& wish, bool atOpenBubble) const {
    const Asker* by = askerFor(suffix, wish);
    return by && (atOpenBubble ? wants(*by, wish) : awaits(*by, wish)) ? by : nullptr;
}

// The returned function goes through holderOf, so the choice made by askerFor holds for picks,
// drops and taps alike. It keeps a pointer to this kit and must not outlive it.
WishBook::Holder LevelKit::holder() const {
    return [this](const std::string& suffix, const std::string& wish, bool atOpenBubble) {
        return holderOf(suffix, wish, atOpenBubble);
    };
}

bool LevelKit::runPicks(const Tap& tap) {
    const auto match = wishes_.pickFor(tap.name, holder());
    if (!match.rule) return false;
    const PickRule& rule = *match.rule;
    // The lift is handed over as the reaction, so nothing is picked up if the asker's wish can no
    // longer be served. The rule is captured by reference, which is enough because served runs the
    // reaction before it returns.
    served(match.asker, rule.last, rule.barStep, [this, &rule] {
        if (rule.tap)
            rule.tap();
        else
            attachDragObject(rule);
    });
    // True says that a rule matched, even if the serve or the lift was then refused.
    return true;
}

void LevelKit::addDrops(std::vector<DropRule> rules) {
    for (auto& r : rules)
        wishes_.addDrop(std::move(r));
}

void LevelKit::addPicks(std::vector<PickRule> rules) {
    for (auto& r : rules)
        wishes_.addPick(std::move(r));
}

void LevelKit::addProps(std::vector<PropRule> rules) {
    for (auto& r : rules)
        wishes_.addProp(std::move(r));
}

void LevelKit::runDrops(const Tap&) {
    const auto keep = level_.shared(); // a reaction may end the level
    if (!carrier_.carrying()) return;
    const auto match = wishes_.dropFor(carrier_.carried()->name, holder(),
                                       [this](const DropRule& rule) { return dropLands(rule); });
    // With no fitting rule the copy stays in hand; sending it home is the work of setTweenValue.
    if (!match.rule) return;
    const DropRule& rule = *match.rule;
    if (rule.disables(dynamic_cast<const SingleWishKit*>(this) != nullptr))
        if (auto* target = dynamic_cast<rt::InteractiveObject*>(artObject(rule.target)))
            target->mouseEnabled = false;
    // Released before the reaction, because pickUp refuses while something is carried and a
    // reaction may want to lift the next copy.
    if (!rule.keepsCopy) removeDragObject();
    served(match.asker, rule.last, rule.barStep, rule.then);
}

void LevelKit::runTaps(const Tap& tap) {
    const auto match = wishes_.tapFor(tap.name, holder());
    if (match.rule) served(match.asker, match.rule->last, match.rule->barStep, match.rule->then);
}

void LevelKit::served(const Asker* by, bool last, int barStep, const std::function<void()>& reaction) {
    // A rule without an asker skips the serve and goes straight on. With one, a refused serve
    // stops here, so a second tap on a served wish neither marks the last wish nor repeats the
    // reaction.
    if (by && !serveStepped(asker(by->row().suffix), barStep)) return;
    if (last) score_.lastWishServed();
    if (reaction) reaction();
}

// The suffix and wish are copied into the gate and the asker is looked up at each call, so the
// answer follows the asker's present state. The gate must not outlive the kit.
LevelKit::Gate LevelKit::whileOpen(const std::string& suffix, const std::string& wish) const {
    return [this, suffix, wish] {
        const Asker* a = findAsker(suffix);
        return a && wants(*a, wish);
    };
}

bool LevelKit::completeWish(Asker& a, const std::string& wish, int barStep) {
    return awaits(a, wish) && serveStepped(a, barStep);
}

bool LevelKit::serveStepped(Asker& a, int barStep) {
    // serve calls updateScoreBar without an argument, so the rule's step reaches it through this
    // member. It is put back to 0 afterwards; otherwise a later score without a rule would use the
    // old step.
    serveStep_ = barStep;
    const bool done = serve(a);
    serveStep_ = 0;
    return done;
}

void LevelKit::hideMouse() {
    if (constants_.hidesMouse && rt::services().cursor) rt::services().cursor->hide();
}

void LevelKit::showMouse() {
    if (rt::services().cursor) rt::services().cursor->show();
}

// With stopFollowing false the hand is only moved aside: the next attachHand puts it back at the
// pointer if it is still following.
void LevelKit::parkHand(double x, bool stopFollowing) {
    if (stopFollowing) carrier_.handFollows(false);
    if (auto* hand = artClip(settings_.handCursor)) hand->x = x;
}

// Level end.

int LevelKit::timeBonus() const {
    return score_.timeBonus(constants_.bonusFactor, constants_.capMargin.value_or(settings_.capMargin));
}

void LevelKit::calculateStar() {
    const int rank = score_.rank();
    // The two ratings run in opposite directions: rank 0 gives 3 under Stars and 1 otherwise, rank
    // 2 gives 1 and 3. The smiley clip uses the same value as its frame.
    const int value = settings_.rating == RatingKind::Stars ? 3 - rank : 1 + rank;
    auto& s = statics();
    s.star = value;
    if (settings_.starToLevelStar && constants_.number >= 0 &&
        constants_.number < static_cast<int>(s.levelStar.size()))
        s.levelStar[constants_.number] = value;
    // Each call adds to the running total, so this must run once per finished level.
    if (settings_.starToCount) s.starCount += value;
    if (!settings_.smileyClip.empty())
        if (auto* smiley = artClip(settings_.smileyClip)) smiley->gotoAndStop(value);
    stopAllEffects();
}

void LevelKit::showScoreTexts() {
    const std::string box = popupRule().scoreBox;
    // Both fields are optional: a box without them, or with something other than a text field
    // there, is left as it is.
    if (auto* score = artObject(box + "." + art::LEVEL_SCORE); score && score->asTextField())
        score->asTextField()->text = std::to_string(gameScore());
    if (auto* bonus = artObject(box + "." + settings_.bonusField); bonus && bonus->asTextField())
        bonus->asTextField()->text = std::to_string(bonusScore());
}

void LevelKit::writeRecord(int bonus, bool withBonus) {
    recordLevel(level_.settings(), statics(), constants_.number, gameScore(), withBonus ? bonus : 0);
}

void LevelKit::stopInput() {
    level_.mouseEnabled = false;
}

void LevelKit::passLevel() {
    gameOverPass();
}

void LevelKit::passed() {
    // The progression moves on before the hook and passLevel run, so both meet the new state;
    // replayed keeps the same order.
    progression().pass();
    onNext();
    passLevel();
}

void LevelKit::replayed() {
    progression().replay();
    onReplay();
}

// Askers.

Asker& LevelKit::asker(const std::string& suffix) {
    if (auto* a = wishes_.find(suffix)) return *a;
    rt::reportProblem(level_.path() + ": no asker \"" + suffix + "\"");
    // After the report a bare asker with just this suffix is added, so the caller has a real one
    // to work on. findAsker is the way to ask without adding.
    return wishes_.add(AskerRow{.suffix = suffix});
}

const Asker* LevelKit::findAsker(const std::string& suffix) const {
    return wishes_.find(suffix);
}

void LevelKit::post(Asker& a, const std::string& wish) {
    a.post(wish);
}

// Replaces the watcher for all kits; an empty function ends the watching.
void LevelKit::watchServes(ServeWatcher watcher) {
    serveWatcher() = std::move(watcher);
}

void LevelKit::noteServe(const Asker* a, const std::string& wish) {
    // Without a watcher serveNoted_ stays false, which does no harm, as updateScoreBar then has
    // nobody to tell either.
    if (!serveWatcher()) return;
    serveWatcher()(*this, a, wish);
    serveNoted_ = true;
}

bool LevelKit::serve(Asker& a) {
    // Turns away an asker that wants nothing or has been served, so one wish scores only once.
    if (a.nextAction().empty() || a.servedAlready()) return false;
    // The watcher is told while the wish is still unserved, and before updateScoreBar, which would
    // otherwise report the same serve again without its asker.
    noteServe(&a, a.nextAction());
    a.markServed();
    calm(a);
    a.cancelBubble();
    closeBubble(a);
    updateScoreBar();
    pointHandNone();
    for (const auto& cue : a.row().serveCues)
        playEffects(cue);
    return true;
}

// Takes the wish down as serve does, but without marking it served, scoring or playing cues.
void LevelKit::resetWish(Asker& a) {
    calm(a);
    a.cancelBubble();
    closeBubble(a);
    pointHandNone();
}

void LevelKit::pointHand(int frame) {
    if (auto* hand = artClip(settings_.hintHand)) hand->gotoAndStop(frame);
}

void LevelKit::pointHand(const std::string& label) {
    if (auto* hand = artClip(settings_.hintHand)) hand->gotoAndStop(label);
}

void LevelKit::pointHandNone() {
    if (settings_.hintHandNone.empty())
        pointHand(1);
    else
        pointHand(settings_.hintHandNone);
}

void LevelKit::ladderStep(Asker& a, const MoodLadder& ladder) {
    if (!a.current()) return;
    ladder.step(
        *a.current(), {a.called(), a.held()}, [this](int id) { stopEffect(id); },
        [this](const std::string& cue) { playEffects(cue); });
}

void LevelKit::reaction(Asker& a) {
    if (!a.current()) return;
    // While this asker's copy is in hand its wait stands still: no step is taken and no time is
    // counted.
    if (!a.row().copy.empty() && carries(a.row().copy)) return;
    // The check comes before the count. Starting from 0 with a period of 3, three calls only count
    // and the fourth takes the step.
    if (a.waitingTime() >= a.row().period) {
        rungDue(a);
        ladderStep(a, a.row().ladder);
        a.restartWait();
    }
    ++a.waitingTime_;
}

Asker* LevelKit::askerOfBubble(const rt::MovieClip& bubble) {
    for (auto& a : wishes_.askers())
        if (artObject(a.row().bubble) == &bubble) return &a;
    return nullptr;
}

void LevelKit::stopGuarded(const LoopGuard& g) {
    if (!g.cue.empty())
        playEffects(g.cue);
    else
        stopEffect(g.id);
}

// Takes a cue row that has been looked up already, so it has to ask cuesSilent itself. A guard
// without a cue name stops its sound by id regardless.
void LevelKit::stopGuarded(const LoopGuard& g, const EffectCue* cue) {
    if (g.cue.empty())
        stopEffect(g.id);
    else if (!cuesSilent())
        playFound(cue);
}

void LevelKit::runLoopGuards(Asker& a) {
    // These guards depend only on the copy in hand, so they run before the check for a current
    // clip and also work for an asker that has none.
    if (!a.row().copy.empty() && carries(a.row().copy))
        for (const auto& g : a.row().whileCarried)
            stopGuarded(g);
    if (!a.current()) return;
    const auto& guards = a.row().loopGuards;
    if (guards.empty()) return;
    // Verdicts run parallel to the guards: entry i tells whether guard i stops its sound at the
    // present label, and with which cue row.
    const auto& verdicts = a.loopVerdicts_.of(guards, a.current()->currentLabel(), constants_.cues);
    for (std::size_t i = 0; i < guards.size(); ++i)
        if (verdicts[i].stops) stopGuarded(guards[i], verdicts[i].cue);
}

// Set-up shared by both forms.

Progression LevelKit::progression() const {
    return Progression(statics(), level_.settings());
}

const LevelEntry* LevelKit::entry() const {
    return progression().entry();
}

bool LevelKit::carriesOver() const {
    return progression().carriesOver();
}

bool LevelKit::handOver() {
    // Time, score and bar frame are the three things kitSetScreen takes up again in a level that
    // carries over. The answer is true once the progression accepts them, even with no document to
    // start the next scene.
    if (!progression().handOver({levelTime(), gameScore(), barFrame()})) return false;
    if (auto* doc = document()) doc->startGame2();
    return true;
}

bool LevelKit::handOverAndEnd() {
    // Handing over comes first, so the values are read before score_.end. The score is ended
    // whether or not there was a next scene.
    const bool handed = handOver();
    score_.end();
    return handed;
}

void LevelKit::kitSetScreen() {
    score_.setSeconds(constants_.clock);
    // The carried time replaces the level's own clock set just above, so a level that follows
    // another goes on with what was left.
    if (carriesOver()) {
        const auto& s = statics();
        score_.setSeconds(s.stepTime);
        score_.setPoints(s.stepScore);
        setBar(s.stepHappiness);
    }
    for (const auto& name : constants_.blanked)
        if (auto* c = artClip(name)) {
            c->gotoAndStop("blank");
            c->mouseEnabled = false;
            c->mouseChildren = false;
        }
    for (const auto& name : constants_.hidden)
        if (auto* o = artObject(name)) o->visible = false;
    getGameTime(levelTime());
}

bool LevelKit::endsOnPopup() const {
    const LevelEntry* scene = entry();
    // True for a level without an entry, for one that hands over to nothing, and for one that
    // hands over but also has passSets.
    return !scene || scene->handOverTo == 0 || scene->passSets != 0;
}

std::vector<ArtName> LevelKit::artNames() const {
    std::vector<ArtName> names = artContract(settings_, constants_, endsOnPopup());
    // The names come from the settings and constants, then the rows, then the form's own
    // additions, and last what picks may lift. checkArt tests the art against this list.
    for (ArtName& name : rowContract(constants_, wishes_))
        names.push_back(std::move(name));
    formArt(names);
    pickArt(names);
    return names;
}

void LevelKit::pickArt(std::vector<ArtName>& names) const {
    const auto add = [&names](const std::string& path, std::string role) {
        addArtName(names, {path, std::move(role), Reach::SomeFrame});
    };
    const auto quoted = [](const std::string& name) { return "\"" + name + "\""; };
    const auto addPick = [&](const std::string& pick, bool copy, bool home) {
        if (copy)
            for (const std::string& path : copiesFor(pick))
                add(path, "a copy a pick of " + quoted(pick) + " lifts");
        if (home)
            for (const std::string& path : homesFor(pick))
                add(path, "a home a pick of " + quoted(pick) + " lifts its copy from");
    };
    for (const std::string& pick : constants_.pickables)
        addPick(pick, true, true);
    for (const PickRule& rule : wishes_.picks())
        if (!rule.tap) addPick(rule.name, rule.copy.empty(), rule.home.empty()); // a tap lifts nothing
    for (const std::string& name : liftedByReactions())                          // but where it says so
        addPick(name, true, true);
}

// Lets namedByLevel pass with a plain test when nobody watches. watchArt sets it along with the
// watcher, and the two must be kept in step.
bool LevelKit::watchingArt_ = false;

void LevelKit::watchArt(ArtWatcher watcher) {
    artWatcher() = std::move(watcher);
    watchingArt_ = static_cast<bool>(artWatcher());
}

void LevelKit::tellArtWatcher(const std::string& path, bool contracted) const {
    if (artWatcher()) artWatcher()(*this, path, contracted);
}

rt::DisplayObject* LevelKit::namedByLevel(const std::string& path) const {
    // False marks the path as one the level named itself, not one taken from the contract.
    if (watchingArt_) tellArtWatcher(path, false);
    return art_.find(path);
}

rt::DisplayObject* LevelKit::rowOrOwn(const std::string& fromRow, const std::string& name) const {
    const std::string& path = fromRow.empty() ? name : fromRow;
    return path.empty() ? nullptr : artObject(path); // an empty choice: none (a copy that has no home)
}

void LevelKit::checkArt() const {
    // The check is skipped only if the build has done it, the library is prepared and no check at
    // every start is asked for. With no library it goes ahead. Breaches are reported and the level
    // runs on.
    const rt::Library* library = level_.library().get();
    if (CW_PREPARED_ART_CHECKED && library && library->prepared && !artCheckedAtEveryStart())
        return; // the build checked it
    const rt::Symbol* symbol = level_.symbol();
    const std::string who = settings_.episode + " level " + std::to_string(constants_.number) +
                            (symbol ? " (" + symbol->name + ")" : std::string());
    for (const std::string& breach : artBreaches(level_, artNames()))
        rt::reportProblem(who + ": the art contract's " + breach);
}

void LevelKit::kitInitCommon() {
    if (!statics().isOutGoingLinks)
        if (auto* logo = artObject(art::LOGO)) logo->visible = false;
    // The tweens are made on an empty clip and stopped, so creating them moves nothing on the
    // stage.
    auto dummy = std::make_shared<rt::MovieClip>();
    auto alongX =
        rt::Tween::create(dummy, &rt::DisplayObject::x, rt::Easing::QuadOut, 0, 0, GLIDE_SECONDS, true);
    auto alongY =
        rt::Tween::create(dummy, &rt::DisplayObject::y, rt::Easing::QuadOut, 0, 0, GLIDE_SECONDS, true);
    alongX->stop();
    alongY->stop();
    rt::ListenerOptions options;
    options.owner = level_.weak_from_this();
    options.hasOwner = true;
    // Only the tween along x reports the end. Both last equally long, and a second listener would
    // call onMotionFinish twice for one glide.
    alongX->addEventListener(
        rt::EventType::MOTION_FINISH, [this](rt::Event&) { onMotionFinish(); }, options);
    carrier_.makeGlide(std::move(alongX), std::move(alongY));
    // Zones start out deaf to taps; runProps wakes the one that suits the copy in hand.
    for (const auto& name : constants_.zones)
        if (auto* zone = dynamic_cast<rt::InteractiveObject*>(artObject(name))) zone->mouseEnabled = false;
    // An asker whose clip is not in the art is given null here, which is why the ladder, the
    // reactions and the loop guards test current first.
    for (auto& a : wishes_.askers())
        if (!a.row().clip.empty()) a.use(clipPtr(artObject(a.row().clip)));
    getGameTime(levelTime());
}

} // namespace cw
