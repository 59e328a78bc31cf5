/*
 * Runs a level around one current wish: its prefix picks an asker, the asker's bubble shows it
 * after a delay, and serving it marks it and calls the scene's score step. Place flags, one list
 * per place row, say where each character stands; the sound sweeps and the askers' clips and
 * ladders are worked out from them. levelTimers sweeps sounds and runs the scene's steps, while
 * lateTimers notices the win, runs the scene's timers and refreshes the moods. A wrong drop
 * refreshes the moods too, before it prices anything.
 */
#include "episode/kit/SingleWishKit.hpp"

#include "episode/LevelBase.hpp"

#include "runtime/InteractiveObject.hpp"
#include "runtime/MovieClip.hpp"

#include <algorithm>
#include <cmath>

namespace cw {

// The flags, verdicts and place moods are sized from row_ once it is filled, and are matched to
// its rows by index, so the number and order of places and sweeps must stay fixed afterwards.
SingleWishKit::SingleWishKit(LevelBase& level, const KitSettings& settings, LevelConstants constants,
                             SingleWishRow row)
    : BubbleKit(level, settings, std::move(constants)), row_(std::move(row)),
      sweepVerdicts_(row_.sweeps.size()), placeMoods_(row_.places.size()) {
    for (const auto& r : row_.places)
        flags_.emplace_back(r.clips.size(), false);
}

SingleWishKit::~SingleWishKit() = default;

// The wish.

std::string SingleWishKit::askerOf(const std::string& wish) const {
    // The first match wins, so a longer prefix has to stand before a shorter one that it begins
    // with.
    for (const auto& p : row_.prefixes)
        if (wish.rfind(p.prefix, 0) == 0) return p.asker;
    return row_.otherAsker;
}

std::string SingleWishKit::bubbleOf(const std::string& wish) const {
    const Asker* a = findAsker(askerOf(wish));
    return a ? a->row().bubble : std::string();
}

bool SingleWishKit::wants(const std::string& wish) const {
    return nextAction() == wish && !spentNow() && isOpen(bubbleOf(wish));
}

bool SingleWishKit::wants(const Asker& a, const std::string& wish) const {
    return nextAction() == wish && !spentNow() && isOpen(a.row().bubble);
}

// Looser than wants: the bubble need not be open, and the asker passed in is not compared with the
// wish's own.
bool SingleWishKit::awaits(const Asker&, const std::string& wish) const {
    return nextAction() == wish && !spentNow();
}

bool SingleWishKit::wantsAny(const std::vector<std::string>& wishes) const {
    return std::find(wishes.begin(), wishes.end(), nextAction()) != wishes.end() && wants(nextAction());
}

bool SingleWishKit::served() {
    if (spentNow()) return false;
    noteServe(findAsker(askerOf(nextAction())), nextAction());
    wishes_.markServed();
    updateScoreBar();
    pointHand(1);
    // The scene's step comes after markServed, so a new wish set from inside it is not the one
    // marked as served.
    scoreSteps(askerOf(nextAction()));
    return true;
}

bool SingleWishKit::serve(Asker& a) {
    // Tested here as well as in served(), so that a second serve of a spent wish leaves the bubble
    // as it is.
    if (spentNow()) return false;
    if (artClip(a.row().bubble)) closeBubble(a);
    return served();
}

// Bubbles.

void SingleWishKit::request(Asker& a) {
    a.noteWish(nextAction());
    a.queueBubble();
    // With the shared count, a new request also restarts the delay of askers already waiting.
    if (row_.sharedDelayCount) hintCnt_ = 0;
}

void SingleWishKit::postWish(const std::string& wish) {
    setWish(wish);
    request(asker(askerOf(wish)));
}

void SingleWishKit::bubbleDelays() {
    if (nextAction().empty()) return;
    for (auto& a : wishes_.askers()) {
        // An asker whose bubble is still showing something keeps its request, but its delay does
        // not advance until the bubble is back on frame 1.
        if (!a.showBubble() || !isClosed(a.row().bubble)) continue;
        // On the shared count each waiting asker adds one per frame, so two of them reach a delay
        // of 10 in the fifth frame.
        int& count = row_.sharedDelayCount ? hintCnt_ : a.bubbleCnt_;
        // A negative delay in the asker's row means the level's own delay; 0 opens the bubble on
        // the first pass.
        const int delay = a.row().bubbleDelay >= 0 ? a.row().bubbleDelay : constants_.bubbleDelay;
        if (++count < delay) continue;
        say(a.row().bubble, nextAction());
        a.cancelBubble();
        count = 0;
    }
}

void SingleWishKit::bubbleOpened(rt::MovieClip& bubble) {
    if (row_.openingLetsTapsThrough) {
        bubble.mouseEnabled = false;
        bubble.mouseChildren = false;
    }
    // Set before the asker is looked up, so a bubble that belongs to no asker also makes wrong
    // drops count.
    changeExp_ = true;
    Asker* a = askerOfBubble(bubble);
    if (!a) {
        sideBubbleOpened(bubble);
        return;
    }
    if (a->row().restartsOnOpen) a->restartWait();
    wishOpened(*a);
}

void SingleWishKit::say(const std::string& bubble, const std::string& label) {
    clip(art::wishPictureOf(bubble)).gotoAndStop(label);
    // Playing from frame 2 takes the bubble off frame 1, the frame that isClosed reads as shut.
    // The picture is set first so that the bubble opens on the right wish.
    clip(bubble).gotoAndPlay(2);
}

void SingleWishKit::close(const std::string& bubble) {
    clip(bubble).gotoAndStop(1);
}

void SingleWishKit::closeFor(const std::string& wish) {
    const std::string bubble = bubbleOf(wish);
    if (!bubble.empty() && artClip(bubble)) close(bubble);
}

bool SingleWishKit::isOpen(const std::string& bubble) const {
    return labelIs(bubble, "canAct");
}

bool SingleWishKit::isClosed(const std::string& bubble) const {
    return frameOf(bubble) == 1;
}

bool SingleWishKit::hintShows(const std::string& bubble, const std::string& label) const {
    return labelIs(art::wishPictureOf(bubble), label);
}

bool SingleWishKit::handOn(const std::string& label) const {
    return labelIs(kitSettings().hintHand, label);
}

void SingleWishKit::ask(Asker& a) {
    impatient(a);
    changeExp_ = false;
    request(a);
}

void SingleWishKit::askCalm(Asker& a) {
    calm(a);
    changeExp_ = false;
    request(a);
}

void SingleWishKit::formArt(std::vector<ArtName>& names) const {
    BubbleKit::formArt(names);
    // Places listed under this level's number are reported as MayLack; a level without an entry
    // has none excused. Unnamed places are left out altogether.
    const auto without = row_.placesWithout.find(constants_.number);
    const auto goesWithout = [&](const std::string& clip) {
        return without != row_.placesWithout.end() &&
               std::find(without->second.begin(), without->second.end(), clip) != without->second.end();
    };
    for (const auto& r : row_.places)
        for (std::size_t n = 0; n < r.clips.size(); ++n)
            if (!r.clips[n].empty())
                names.push_back({r.clips[n], "place " + std::to_string(n + 1) + " of " + r.who,
                                 goesWithout(r.clips[n]) ? Reach::MayLack : Reach::SomeFrame});
}

const Asker* SingleWishKit::askerFor(const std::string& suffix, const std::string& wish) const {
    return findAsker(suffix.empty() ? askerOf(wish) : suffix);
}

// Places.

const PlaceRow* SingleWishKit::placeRow(const std::string& who) const {
    for (const auto& r : row_.places)
        if (r.who == who) return &r;
    return nullptr;
}

std::vector<bool>& SingleWishKit::flags(const std::string& who) {
    const auto* r = placeRow(who);
    // An unknown character gets one shared empty list, cleared at each request, so loops and range
    // tests over it do nothing.
    static std::vector<bool> none;
    if (!r) {
        none.clear();
        return none;
    }
    // r points into row_.places, so its distance from the start is also the index of its flags.
    return flags_[static_cast<std::size_t>(r - row_.places.data())];
}

void SingleWishKit::place(const std::string& who, int n) {
    auto& f = flags(who);
    // With three places, n = 2 gives false, true, false. An n that matches no place clears them
    // all, and where the row sets the clip in use the asker is then handed a null clip.
    for (std::size_t i = 0; i < f.size(); ++i)
        f[i] = static_cast<int>(i) + 1 == n;
    const PlaceRow* r = placeRow(who);
    if (r && r->setsClipInUse && findAsker(who)) asker(who).use(clipAt(who, n));
}

int SingleWishKit::placeOf(const std::string& who) const {
    const PlaceRow* r = placeRow(who);
    if (!r) return 0;
    const auto& f = flags_[static_cast<std::size_t>(r - row_.places.data())];
    for (std::size_t i = 0; i < f.size(); ++i)
        if (f[i]) return static_cast<int>(i) + 1;
    return 0;
}

// Reads the one flag alone. After setPlaceFlag has set both 1 and 3, this is true for 3 while
// placeOf answers 1.
bool SingleWishKit::standsAt(const std::string& who, int n) const {
    const PlaceRow* r = placeRow(who);
    if (!r || n < 1 || n > static_cast<int>(r->clips.size())) return false;
    return flags_[static_cast<std::size_t>(r - row_.places.data())][static_cast<std::size_t>(n - 1)];
}

void SingleWishKit::setPlaceFlag(const std::string& who, int n, bool set) {
    auto& f = flags(who);
    if (n >= 1 && n <= static_cast<int>(f.size())) f[static_cast<std::size_t>(n - 1)] = set;
}

std::string SingleWishKit::placeClip(const std::string& who, int n) const {
    const PlaceRow* r = placeRow(who);
    if (!r || n < 1 || n > static_cast<int>(r->clips.size())) return {};
    return r->clips[static_cast<std::size_t>(n - 1)];
}

rt::MovieClip* SingleWishKit::placeClipObject(const std::string& who, int n) const {
    const PlaceRow* r = placeRow(who);
    if (!r || n < 1 || n > static_cast<int>(r->clips.size())) return nullptr;
    const std::string& name = r->clips[static_cast<std::size_t>(n - 1)];
    return name.empty() ? nullptr : artClip(name);
}

std::shared_ptr<rt::MovieClip> SingleWishKit::clipAt(const std::string& who, int n) const {
    auto* c = placeClipObject(who, n);
    return c ? std::static_pointer_cast<rt::MovieClip>(c->shared()) : nullptr;
}

SingleWishKit::Gate SingleWishKit::at(const std::string& who, int n, Gate also) const {
    // The test holds the kit by pointer and looks at the flags when it is called, so it follows
    // later moves but must not outlive the kit.
    return [this, who, n, also = std::move(also)] { return standsAt(who, n) && (!also || also()); };
}

SingleWishKit::Gate SingleWishKit::openAmong(std::initializer_list<const char*> wishes) const {
    // The names are copied into strings because the initializer list's own storage ends with the
    // caller's expression.
    return [this, list = std::vector<std::string>(wishes.begin(), wishes.end())] { return wantsAny(list); };
}

void SingleWishKit::refreshMoods() {
    for (std::size_t p = 0; p < row_.places.size(); ++p) {
        const auto& r = row_.places[p];
        if (!r.moodsByPlace) continue;
        Asker* a = wishes_.find(r.who);
        if (!a) continue;
        const int at = moodPlace(r.who);
        auto* clip = placeClipObject(r.who, at);
        // The clip is handed over only when it differs from the one in use; a place without a clip
        // hands over null.
        if (clip != a->current().get())
            a->use(clip ? std::static_pointer_cast<rt::MovieClip>(clip->shared()) : nullptr);
        // The ladders are a function of the place alone: asked again only when the place changes.
        auto& moods = placeMoods_[p];
        // The known flag is needed because place 0 is a real answer: without it, a first look at 0
        // would pass for one already stored. At 0 both ladders are empty.
        if (!moods.known || moods.at != at) {
            moods.known = true;
            moods.at = at;
            moods.ladder = at ? ladderAt(r.who, at) : MoodLadder{};
            moods.jump = at ? jumpAt(r.who, at) : MoodLadder{};
        }
        // Assigned even when the place stayed, so for these rows a ladder written into the asker's
        // row elsewhere lasts only until the next refresh.
        a->row_.ladder = moods.ladder;
        a->row_.jump = moods.jump;
    }
}

void SingleWishKit::lifted() {
    for (const auto& r : row_.places) {
        const Asker* a = findAsker(r.who);
        if (!r.leavesWhenCarried || !a || a->row().copy.empty() || !carries(a->row().copy)) continue;
        pointHand(1);
        // The sweeps in levelTimers pass over a character who stands nowhere, so its sounds have
        // to be stopped here.
        stopMoodSounds(asker(r.who));
        place(r.who, 0);
    }
}

void SingleWishKit::showPlace(const std::string& who, int n) {
    const std::string name = placeClip(who, n);
    show(name);
    input(name, true, false);
    place(who, n);
}

// Instances.

void SingleWishKit::placeAt(const std::string& name, double x, double y, double scaleX, double scaleY) {
    auto& object = level_.child(name);
    object.x = x;
    object.y = y;
    // KEEP is NaN, which compares unequal even to itself, so isnan is the test that recognises it.
    if (!std::isnan(scaleX)) object.scaleX = scaleX;
    if (!std::isnan(scaleY)) object.scaleY = scaleY;
}

void SingleWishKit::childIndex(const std::string& name, int index) {
    auto& object = level_.child(name);
    // A dotted path may lead to a deeper object, whose order among its own siblings is left alone.
    if (object.parent() == &level_)
        level_.setChildIndex(&object, std::clamp(index, 0, level_.numChildren() - 1));
}

void SingleWishKit::inFrontOf(const std::string& name, const std::string& other) {
    auto& object = level_.child(name);
    auto& ahead = level_.child(other);
    if (object.parent() != &level_ || ahead.parent() != &level_) return;
    const int at = level_.getChildIndex(&ahead);
    // Taking the object out shifts those above it down by one. From 1, with the other at 4, the
    // other drops to 3 and index 4 lies just in front; from 5, with the other at 2, the index is
    // 3.
    level_.setChildIndex(&object, level_.getChildIndex(&object) < at ? at : at + 1);
}

void SingleWishKit::behind(const std::string& name, const std::string& other) {
    auto& object = level_.child(name);
    auto& after = level_.child(other);
    if (object.parent() != &level_ || after.parent() != &level_) return;
    const int at = level_.getChildIndex(&after);
    // From 1, with the other at 4, index 3 lies just behind it; from 5, with the other at 2, the
    // object takes 2 and pushes the other to 3.
    level_.setChildIndex(&object, level_.getChildIndex(&object) < at ? at - 1 : at);
}

void SingleWishKit::stopMoodSounds(Asker& a) {
    for (const auto& g : a.row().moodSounds)
        stopGuarded(g);
}

void SingleWishKit::carryCharacter(const std::string& copy, int frame) {
    carry(copy);
    // Frame 0 leaves the copy on the frame it has, and nothing is done when no object is in hand.
    if (dragObject() && frame > 0) dragObject()->gotoAndStop(frame);
}

// The driver's hooks.

void SingleWishKit::levelTimers() {
    for (std::size_t s = 0; s < row_.sweeps.size(); ++s) {
        const auto& sweep = row_.sweeps[s];
        const int at = placeOf(sweep.who);
        auto* place = at && at <= sweep.upTo ? placeClipObject(sweep.who, at) : nullptr;
        if (!place) continue;
        // Each sweep keeps its own verdicts because a kept result is good for one list of guards
        // only; verdicts[i] belongs to guards[i].
        const auto& verdicts = sweepVerdicts_[s].of(sweep.guards, place->currentLabel(), constants_.cues);
        for (std::size_t i = 0; i < sweep.guards.size(); ++i)
            if (verdicts[i].stops) stopGuarded(sweep.guards[i], verdicts[i].cue);
    }
    sceneSteps();
    // One second left with 24 frames counted means the next counted-down tick brings the clock to
    // 0, so this is the scene's last chance to act before it.
    if (score_.inLastFrame() && !endGame() && !endFlag() && !levelPop() && !winShown()) timingOut();
}

void SingleWishKit::lateTimers() {
    if (levelPop() && !ended_) {
        // Set before the hook, so levelEnded runs once although levelPop may hold for many frames.
        ended_ = true;
        levelEnded();
    }
    // Leaving here skips the mood refresh as well as the scene's timers.
    if (levelPop() && !row_.timersRunInWinFrame) return;
    sceneTimers();
    refreshMoods();
}

// A wrong drop: the level's own characters, then each asker whose wish is open and whose hold flag is
// clear climbs its jump and costs the bar (where its jump names its pose, if the asker says so).
void SingleWishKit::penaltyAndJumps() {
    if (row_.costsAfterOpening && !changeExp_) return;
    // Characters may have moved since the last refresh, and the jumps below must belong to the
    // places where they stand now.
    refreshMoods();
    wrongDropCosts();
    for (auto& a : wishes_.askers()) {
        if (!a.row().costsBar) continue;
        // The order matters: this restart reaches held askers too, while the one after the held
        // test does not.
        if (a.row().restartsOnWrongDrop) a.restartWait();
        if (a.held()) continue;
        if (a.row().restartsUnlessHeld) a.restartWait();
        if (!a.open() || !a.current()) continue;
        // ruleFor returns Stay rules as well, so a pose named by one still costs the bar under
        // costsOnlyOnJump.
        const LadderRule* rule = a.row().jump.ruleFor(a.current()->currentLabel(), {a.called(), a.held()});
        if (a.row().costsOnlyOnJump && !rule) continue;
        a.restartWait();
        ladderStep(a, a.row().jump);
        // Charged inside the loop: two askers who get this far move the bar back twice.
        moveBar(-settings_.penaltyFrames);
    }
}

} // namespace cw
