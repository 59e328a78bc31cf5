#include "runtime/Timeline.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/MovieClipState.hpp"
#include "runtime/Stage.hpp"
#include "runtime/TextField.hpp"

#include <algorithm>
#include <vector>

namespace rt {

namespace {

struct Queued {
    std::weak_ptr<EventDispatcher> clip;
    std::uint64_t stamp;
};

struct State {
    bool advancing = false;
    std::uint64_t advanceSerial = 0; // never reset, so no clip mistakes an old mark for the current one
    int depth = 0;
    std::vector<Queued> queue;
};

State& state() {
    static auto* s = new State;
    return *s;
}

bool spans(const Placement& p, int frame) {
    return frame >= p.from && frame <= p.to;
}

} // namespace

bool Timeline::advancing() {
    return state().advancing;
}

void Timeline::reset() {
    State& s = state();
    s.advancing = false;
    s.depth = 0;
    s.queue.clear();
}

void Timeline::bind(MovieClip& clip, const Symbol* symbol, LibraryPtr library) {
    const bool moved = moves(clip);
    clip.clipState().symbol = symbol; // its frame count and labels
    clip.clipState().labelFrame = 0;
    if (moves(clip) != moved) movesChanged(clip);
    clip.clipState().library = std::move(library);
    // Whatever the advance builds moves first in the next tick.
    if (state().advancing) clip.clipState().advancedIn = state().advanceSerial;
    if (!symbol) return;
    // The art can only take away what the class allows: a class that switched input or playing off keeps it.
    if (!symbol->mouseEnabled) clip.mouseEnabled = false;
    if (!symbol->mouseChildren) clip.mouseChildren = false;
    if (symbol->buttonMode) clip.buttonMode = true;
    if (!symbol->autoPlay) setPlaying(clip, false);
}

bool Timeline::moves(const MovieClip& clip) {
    return clip.clipState().playing && clip.clipState().totalFrames() > 1;
}

void Timeline::movesChanged(MovieClip& clip) {
    DisplayObjectContainer* parent = clip.parent();
    if (!parent) return;
    ++parent->childStates_;
    countMoving(parent, moves(clip) ? 1 : -1);
}

std::size_t Timeline::movingIn(DisplayObject& o) {
    const MovieClip* clip = o.asMovieClip();
    const DisplayObjectContainer* c = clip ? clip : o.asContainer();
    return (clip && moves(*clip) ? 1 : 0) + (c ? c->movingInside_ : 0);
}

// A container that starts or stops holding a clip that moves changes what its parent's walk stops at,
// and what a mark owed to it would be: the owed marks are given first.
void Timeline::countMoving(DisplayObjectContainer* from, std::ptrdiff_t delta) {
    const bool advancing = state().advancing;
    for (DisplayObjectContainer* c = from; c && delta; c = c->parent()) {
        DisplayObjectContainer* up = c->parent();
        if (up && advancing) giveOwedMarks(*up);
        const bool moved = c->movingInside_ > 0;
        c->movingInside_ += delta;
        if (up && moved != (c->movingInside_ > 0)) ++up->childStates_;
    }
}

// Whether the advance of `serial` passed over a subtree that holds `o`.
bool Timeline::passedOver(DisplayObject& o, std::uint64_t serial) {
    for (DisplayObjectContainer* c = o.parent(); c; c = c->parent()) {
        if (DisplayObjectContainer* up = c->parent()) giveOwedMarks(*up);
        if (c->passedIn_ == serial) return true;
    }
    return false;
}

// The advance passes over a subtree where nothing moves as if it walked it. So a clip there that starts
// playing during the advance counts as walked already and moves from the next tick on; and one that
// leaves such a subtree, put further on in the walk, does not move in this tick either.
void Timeline::setPlaying(MovieClip& clip, bool playing) {
    const bool moved = moves(clip);
    clip.clipState().playing = playing;
    if (moves(clip) == moved) return;
    movesChanged(clip);
    const State& s = state();
    if (!moved && s.advancing && passedOver(clip, s.advanceSerial))
        clip.clipState().advancedIn = s.advanceSerial;
}

void Timeline::childAdded(DisplayObjectContainer& parent, DisplayObject& child) {
    countMoving(&parent, std::ptrdiff_t(movingIn(child)));
}

void Timeline::childRemoved(DisplayObjectContainer& parent, DisplayObject& child) {
    countMoving(&parent, -std::ptrdiff_t(movingIn(child)));
    const State& s = state();
    if (!s.advancing) return;
    const DisplayObjectContainer* inner = child.asContainer();
    if (passedOver(child, s.advanceSerial) || (inner && inner->passedIn_ == s.advanceSerial))
        markPassed(child, s.advanceSerial);
}

void Timeline::markPassed(DisplayObject& o, std::uint64_t serial) {
    if (MovieClip* clip = o.asMovieClip()) clip->clipState().advancedIn = serial;
    if (DisplayObjectContainer* c = o.asContainer())
        for (const DisplayObjectPtr& child : c->children_)
            markPassed(*child, serial);
}

void Timeline::build(MovieClip& clip, const Symbol* symbol, LibraryPtr library) {
    bind(clip, symbol, std::move(library));
    finish(clip);
}

void Timeline::finish(MovieClip& clip) {
    auto keep = clip.weak_from_this().lock();
    const std::uint64_t stamp = clip.clipState().arrivals;
    if (const Symbol* symbol = clip.clipState().symbol) {
        for (auto& p : symbol->placements) {
            if (spans(p, clip.clipState().currentFrame)) clip.clipState().pending.push_back(&p);
        }
        buildPending(clip, stamp);
    }
    clip.construct();
    schedule(clip, stamp);
}

void Timeline::buildPending(MovieClip& clip, std::uint64_t stamp) {
    // One at a time: a new instance's first action may move this clip, and the arrival then takes over
    // what is still pending.
    while (!clip.clipState().pending.empty() && clip.clipState().arrivals == stamp) {
        const Placement* p = clip.clipState().pending.front();
        clip.clipState().pending.erase(clip.clipState().pending.begin());
        instantiate(clip, *p);
    }
}

bool Timeline::removeLeaving(MovieClip& clip, std::uint64_t stamp) {
    auto& kids = clip.children_;
    for (std::size_t i = 0; i < kids.size();) {
        const Placement* p = kids[i]->placement_;
        if (p && !spans(*p, clip.clipState().currentFrame)) {
            clip.removeChildAt(static_cast<int>(i));
            if (clip.clipState().arrivals != stamp) return false;
        } else {
            ++i;
        }
    }
    return true;
}

namespace {

// A look whose drawing follows the frame shown: PNG frames, a caption with the frame or label in it.
bool showsFrame(const Look* look) {
    return look && (!look->pngFrames.empty() || look->caption.find('{') != std::string::npos);
}

} // namespace

void Timeline::moveTo(MovieClip& clip, int frame) {
    if (frame == clip.clipState().currentFrame) return;
    auto keep = clip.weak_from_this().lock();
    const int from = clip.clipState().currentFrame;
    const Look* lookBefore = clip.look();
    clip.clipState().currentFrame = frame;
    if (const Look* look = clip.look(); look != lookBefore || showsFrame(look)) markDisplayChanged();
    const std::uint64_t stamp = ++clip.clipState().arrivals;
    if (const Symbol* symbol = clip.clipState().symbol) {
        if (!removeLeaving(clip, stamp)) return;
        auto& pending = clip.clipState().pending;
        std::erase_if(pending, [&](const Placement* p) { return !spans(*p, frame); });
        const bool hadPending = !pending.empty();
        for (auto& p : symbol->placements) {
            if (spans(p, frame) && !spans(p, from)) pending.push_back(&p);
        }
        if (hadPending) std::sort(pending.begin(), pending.end(), std::less<const Placement*>());
        buildPending(clip, stamp);
    }
    schedule(clip, stamp);
}

void Timeline::instantiate(MovieClip& parent, const Placement& placement) {
    DisplayObjectPtr object;
    MovieClip* clip = nullptr;
    const Symbol* symbol = nullptr;
    LibraryPtr library = parent.clipState().library;
    if (placement.text) {
        object = std::make_shared<TextField>(*placement.text);
    } else {
        ClassSpace& space = ClassSpace::shared();
        symbol = library ? library->symbol(placement.symbol) : nullptr;
        if (!symbol) symbol = space.findSymbol(placement.symbol, &library);
        const ClassSpace::Factory* factory = space.classFactory(placement.symbol);
        if (!symbol && !factory) {
            reportProblem(parent.path() + ": placement '" + placement.name + "' names unknown symbol '" +
                          placement.symbol + "'");
            return;
        }
        object = factory ? (*factory)() : std::make_shared<MovieClip>();
        if (!object) {
            reportProblem(parent.path() + ": class '" + placement.symbol + "' built nothing");
            return;
        }
        if ((clip = object->asMovieClip())) bind(*clip, symbol, library);
    }
    if (!placement.name.empty()) object->name = placement.name;
    object->x = placement.x;
    object->y = placement.y;
    object->scaleX = placement.scaleX;
    object->scaleY = placement.scaleY;
    object->rotation = placement.rotation;
    object->alpha = placement.alpha;
    object->visible = placement.visible;
    if (object->interactive() && placement.mouseEnabled)
        static_cast<InteractiveObject&>(*object).mouseEnabled = *placement.mouseEnabled;
    if (auto* c = object->asContainer(); c && placement.mouseChildren)
        c->mouseChildren = *placement.mouseChildren;

    // By depth among the timeline's own children; children added by code keep their places.
    int below = -1, above = -1;
    auto& kids = parent.children_;
    for (int i = 0; i < static_cast<int>(kids.size()); ++i) {
        const Placement* other = kids[i]->placement_;
        if (!other) continue;
        if (other->id < placement.id)
            below = i;
        else if (above < 0)
            above = i;
    }
    const int index = below >= 0 ? below + 1 : (above >= 0 ? above : 0);
    object->placement_ = &placement;
    parent.insertChildRaw(object, index);
    if (clip) finish(*clip);
}

bool Timeline::hasActions(const MovieClip& clip) {
    const int frame = clip.clipState().currentFrame;
    if (frame < static_cast<int>(clip.clipState().scripts.size()) && clip.clipState().scripts[frame])
        return true;
    if (!clip.clipState().symbol) return false;
    return std::any_of(clip.clipState().symbol->actions.begin(), clip.clipState().symbol->actions.end(),
                       [&](const LibraryAction& a) { return a.frame == frame; });
}

void Timeline::schedule(MovieClip& clip, std::uint64_t stamp) {
    if (clip.clipState().arrivals != stamp || !hasActions(clip)) return;
    // Queued only for what the advance walks: a detached clip's go-to acts at once even then.
    State& s = state();
    if (s.advancing && clip.attached())
        s.queue.push_back({clip.weak_from_this(), stamp});
    else
        runActions(clip);
}

void Timeline::runActions(MovieClip& clip) {
    State& s = state();
    const int frame = clip.clipState().currentFrame;
    if (s.depth >= MAX_NESTING) {
        reportProblem(clip.path() + ": frame actions nested deeper than " + std::to_string(MAX_NESTING) +
                      "; the action of frame " + std::to_string(frame) + " did not run");
        return;
    }
    auto keep = clip.weak_from_this().lock();
    ++s.depth;
    // The art's own actions first, then the class's action of the same frame.
    if (const Symbol* symbol = clip.clipState().symbol) {
        for (auto& a : symbol->actions) {
            if (a.frame != frame) continue;
            switch (a.kind) {
            case LibraryActionKind::Stop:
                clip.stop();
                break;
            case LibraryActionKind::Play:
                clip.play();
                break;
            case LibraryActionKind::GotoAndStop:
                a.targetLabel.empty() ? clip.gotoAndStop(a.targetFrame) : clip.gotoAndStop(a.targetLabel);
                break;
            case LibraryActionKind::GotoAndPlay:
                a.targetLabel.empty() ? clip.gotoAndPlay(a.targetFrame) : clip.gotoAndPlay(a.targetLabel);
                break;
            }
        }
    }
    if (frame < static_cast<int>(clip.clipState().scripts.size())) {
        if (MovieClip::State::Script script = clip.clipState().scripts[frame]) (*script)();
    }
    --s.depth;
}

// The advance stops only at the children that need it: clips that move and objects that hold one. The
// others would only take the marks that say the advance has passed them (over them whole, when they
// have children); those are owed instead, as a run of the list, and given before anything that they
// depend on changes (the list, a child's own list, what moves in a child) and before they are read.
void Timeline::walk(DisplayObjectContainer& container) {
    const std::uint64_t serial = state().advanceSerial;
    giveOwedMarks(container);
    auto& plan = container.advancePlan_;
    if (plan.listVersion != container.listVersion_ || plan.childStates != container.childStates_)
        planStops(container);
    const std::uint64_t list = container.listVersion_, states = container.childStates_;
    plan.scannedIn = serial;
    plan.scanFrom = 0;
    for (std::size_t s = 0; s < plan.stops.size(); ++s) {
        const std::size_t at = plan.stops[s];
        plan.scanTo = static_cast<std::uint32_t>(at + 1);
        visit(container, at, serial);
        // What the visit ran changed the list or what its children need: the rest, child by child.
        if (container.listVersion_ != list || container.childStates_ != states)
            return walkFrom(container, at + 1);
    }
    plan.scanTo = static_cast<std::uint32_t>(container.children_.size());
}

void Timeline::planStops(DisplayObjectContainer& container) {
    auto& plan = container.advancePlan_;
    plan.stops.clear();
    const auto& kids = container.children_;
    for (std::size_t i = 0; i < kids.size(); ++i)
        if (movingIn(*kids[i]) > 0) plan.stops.push_back(static_cast<std::uint32_t>(i));
    plan.listVersion = container.listVersion_;
    plan.childStates = container.childStates_;
}

void Timeline::giveOwedMarks(DisplayObjectContainer& container) {
    auto& plan = container.advancePlan_;
    const std::uint64_t serial = state().advanceSerial;
    if (plan.scannedIn != serial) return;
    const auto& kids = container.children_;
    auto stop = std::lower_bound(plan.stops.begin(), plan.stops.end(), plan.scanFrom);
    for (std::size_t i = plan.scanFrom; i < plan.scanTo && i < kids.size(); ++i) {
        if (stop != plan.stops.end() && *stop == i) { // walked, or moved, in its turn
            ++stop;
            continue;
        }
        DisplayObject& child = *kids[i];
        MovieClip* clip = child.asMovieClip();
        if (clip) clip->clipState().advancedIn = serial;
        DisplayObjectContainer* inner = clip ? clip : child.asContainer();
        if (inner && !inner->children_.empty() && inner->movingInside_ == 0) inner->passedIn_ = serial;
    }
    plan.scanFrom = plan.scanTo; // each child is marked once a walk
}

void Timeline::listChanging(DisplayObjectContainer& container) {
    if (!state().advancing) return;
    giveOwedMarks(container);
    if (DisplayObjectContainer* up = container.parent()) giveOwedMarks(*up);
}

// One child of the walk: a clip not yet moved in this advance moves, and its children are walked unless
// nothing moves among them, in which case the advance passes over them whole.
void Timeline::visit(DisplayObjectContainer& container, std::size_t i, std::uint64_t serial) {
    DisplayObject* child = container.children_[i].get();
    MovieClip* clip = child->asMovieClip();
    bool moving = false;
    if (clip && clip->clipState().advancedIn != serial) {
        clip->clipState().advancedIn = serial;
        moving = moves(*clip);
    }
    DisplayObjectContainer* inner = clip ? clip : child->asContainer();
    if (!moving) {
        if (!inner || inner->children_.empty()) return;
        if (inner->movingInside_ == 0) {
            inner->passedIn_ = serial;
            return;
        }
    }
    step(container, i, moving ? clip : nullptr, *inner, serial);
}

// A child where something runs: `moving` (the child itself, when it moves) goes one frame on, then
// `inner` (the child as a container) is walked or passed over.
void Timeline::step(DisplayObjectContainer& container, std::size_t i, MovieClip* moving,
                    DisplayObjectContainer& inner, std::uint64_t serial) {
    DisplayObjectPtr held = container.children_[i]; // a construction body run by a move may change the lists
    if (moving) {
        const MovieClip::State& playhead = moving->clipState();
        moveTo(*moving, playhead.currentFrame == playhead.totalFrames() ? 1 : playhead.currentFrame + 1);
    }
    if (!inner.children_.empty()) {
        if (inner.movingInside_ > 0)
            walk(inner);
        else
            inner.passedIn_ = serial;
    }
}

// The walk of a list that changed under it: every child from `i` on, marked as it is passed (the list's
// length is read again after each child, whose move may change it).
void Timeline::walkFrom(DisplayObjectContainer& container, std::size_t i) {
    const std::uint64_t serial = state().advanceSerial;
    while (i < container.children_.size())
        visit(container, i++, serial);
}

void Timeline::advance(Stage& stage) {
    State& s = state();
    ++s.advanceSerial;
    s.advancing = true;
    walk(stage);
    s.advancing = false;
}

void Timeline::runQueue() {
    State& s = state();
    std::vector<Queued> queue;
    queue.swap(s.queue);
    for (auto& q : queue) {
        auto held = std::static_pointer_cast<MovieClip>(q.clip.lock());
        if (!held || held->clipState().arrivals != q.stamp || !held->attached()) continue;
        runActions(*held);
    }
    if (s.queue.empty()) { // keep the capacity for the next tick
        queue.clear();
        s.queue.swap(queue);
    }
}

} // namespace rt
