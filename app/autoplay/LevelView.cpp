/*
 * Answers questions about the running level by reading the display list. running() takes the level
 * container on the stage, checks that its level is there too and carries a kit, and fills a view;
 * the view's methods then read through it, and those defined here also accept an empty one.
 * holds() tests a condition together with its `also` parts, and state() words the part that fails.
 * The view holds bare pointers next to a weak handle, so it does not keep the level alive.
 * stageHolds() shares the clip tests but needs no level.
 */
#include "app/autoplay/LevelView.hpp"

#include "app/InstancePath.hpp"
#include "app/autoplay/Walkthrough.hpp"
#include "episode/EpisodeDocument.hpp"
#include "episode/LevelBase.hpp"
#include "episode/LevelContainer.hpp"
#include "episode/kit/LevelKit.hpp"

#include "runtime/LastFound.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"
#include "runtime/library/PrintableText.hpp"
#include "runtime/library/Symbol.hpp"

#include <deque>

namespace app::autoplay {
namespace {

// The first object of type T on the display list, breadth-first from the stage.
template <class T> T* findOnStage() {
    // The queue holds bare pointers, so the display list must not change during the walk.
    std::deque<rt::DisplayObject*> queue{&rt::Stage::current()};
    while (!queue.empty()) {
        rt::DisplayObject* node = queue.front();
        queue.pop_front();
        if (auto* hit = dynamic_cast<T*>(node)) return hit;
        if (auto* c = node->asContainer())
            for (const auto& child : c->children())
                queue.push_back(child.get());
    }
    return nullptr;
}

// A null object is a valid question here: it makes Absent hold and every other kind fail. Hidden
// therefore means that the object exists but does not show.
bool clipHolds(const Condition& c, rt::DisplayObject* object) {
    using K = Condition::Kind;
    switch (c.kind) {
    case K::Present:
        return object != nullptr;
    case K::Absent:
        return object == nullptr;
    case K::Visible:
        return object && object->effectivelyVisible();
    case K::Hidden:
        return object && !object->effectivelyVisible();
    case K::Label: {
        auto* clip = object ? object->asMovieClip() : nullptr;
        return clip && clip->currentLabel() == c.value;
    }
    case K::Frame: {
        auto* clip = object ? object->asMovieClip() : nullptr;
        return clip && clip->currentFrame() == c.frame;
    }
    // Kinds that need a kit, such as Open or Carrying, end here when asked of the stage, and so do
    // not hold.
    default:
        return false;
    }
}

std::string clipState(rt::DisplayObject* object) {
    if (!object) return "not there";
    std::string s = object->effectivelyVisible() ? "visible" : "hidden";
    if (auto* clip = object->asMovieClip())
        s += ", frame " + std::to_string(clip->currentFrame()) + " \"" + clip->currentLabel() + "\"";
    return s;
}

// The level container the search of the stage gives, asked every frame: while exactly one exists and it
// is the one found last, it is that answer exactly when it is on the stage, and the search is skipped.
cw::LevelContainer* levelContainer() {
    // The weak pointer guards the bare one: once the container found last is freed it expires, and
    // `last` is not followed again. With two alive the stage is searched each time, since the one
    // found last need not be the one showing.
    static std::weak_ptr<rt::EventDispatcher> lastAlive;
    static cw::LevelContainer* last = nullptr;
    const int live = cw::LevelContainer::liveCount();
    if (live == 0) return nullptr;
    if (live == 1 && !lastAlive.expired()) return last->stage() == &rt::Stage::current() ? last : nullptr;
    last = findOnStage<cw::LevelContainer>();
    lastAlive = last ? last->weak_from_this() : std::weak_ptr<rt::EventDispatcher>();
    return last;
}

} // namespace

LevelView LevelView::running() {
    LevelView view;
    auto* container = levelContainer(); // on the stage
    if (!container || !container->step) return view;
    // A level placed in its container is on the stage with it; one placed elsewhere is looked up.
    if (container->step->parent() != container && !container->step->attached()) return view;
    static rt::LastFound<cw::LevelKit*> kitOf; // the cast crosses libraries and compares type names
    cw::LevelBase* level = container->step.get();
    view.kit_ = kitOf.get(level, [level] { return dynamic_cast<cw::LevelKit*>(level); });
    // All three members are filled together or not at all, so testing the kit alone tells whether
    // the view is empty.
    if (view.kit_) {
        view.level_ = container->step.get();
        view.handle_ = container->step;
    }
    return view;
}

cw::EpisodeDocument* LevelView::document() {
    return findOnStage<cw::EpisodeDocument>();
}

std::string LevelView::symbolName() const {
    const rt::Symbol* s = level_ ? level_->symbol() : nullptr;
    return s ? s->name : std::string();
}

rt::DisplayObject* LevelView::find(const std::string& path) const {
    return level_ ? level_->find(path) : nullptr;
}

const cw::Asker* LevelView::asker(const std::string& suffix) const {
    return kit_ ? kit_->findAsker(suffix) : nullptr;
}

// Every part has to hold at the same moment. holdsOne() looks at a part alone, so an `also` list
// inside a part is not followed.
bool LevelView::holds(const Condition& c) const {
    if (!holdsOne(c)) return false;
    for (const auto& more : c.also)
        if (!holdsOne(more)) return false;
    return true;
}

std::string LevelView::state(const Condition& c) const {
    // What the first condition that does not hold looks at.
    if (holdsOne(c))
        for (const auto& more : c.also)
            if (!holdsOne(more)) return stateOne(more);
    // Reached when c itself fails, and also when everything holds. If c holds and only the second
    // of its `also` parts fails, that part was described above instead.
    return stateOne(c);
}

bool LevelView::holdsOne(const Condition& c) const {
    using K = Condition::Kind;
    if (!kit_) return false;
    switch (c.kind) {
    case K::Open:
    case K::Set: {
        const cw::Asker* a = asker(c.asker);
        // Set asks only that the wish is the asker's next and not yet served; Open asks in
        // addition that the asker is open.
        if (!a || a->nextAction() != c.subject || a->servedAlready()) return false;
        return c.kind == K::Set || a->open();
    }
    case K::Carrying: {
        // An empty subject asks for empty hands.
        if (c.subject.empty()) return !kit_->carrying();
        if (!kit_->carries(c.subject)) return false;
        // Frame 0 accepts any frame. The carries() test comes first, so the carried copy is read
        // only when there is one.
        return c.frame == 0 || kit_->dragObject()->currentFrame() == c.frame;
    }
    case K::Popup:
        return kit_->popupAtRest();
    default:
        return clipHolds(c, find(c.subject));
    }
}

std::string LevelView::stateOne(const Condition& c) const {
    using K = Condition::Kind;
    if (!kit_) return "no level runs";
    switch (c.kind) {
    case K::Open:
    case K::Set: {
        const cw::Asker* a = asker(c.asker);
        if (!a) return "the level has no asker " + rt::quotedExcerpt(c.asker);
        std::string s = c.asker + "'s wish is \"" + a->nextAction() + "\"";
        // Served comes before open, as in holdsOne(): a served wish does not hold even while its
        // asker is still open, and the message should give that reason.
        if (a->servedAlready())
            s += ", served";
        else if (a->open())
            s += ", open";
        else if (a->showBubble())
            s += ", posted";
        return s;
    }
    case K::Carrying:
        return kit_->carrying() ? "carrying " + kit_->dragObject()->name + " frame " +
                                      std::to_string(kit_->dragObject()->currentFrame())
                                : "carrying nothing";
    case K::Popup:
        return "the popup is not at rest";
    default:
        return rt::quotedExcerpt(c.subject) + " is " + clipState(find(c.subject));
    }
}

// Each part's path is resolved from the stage on its own, so the parts may look at unrelated
// objects.
bool stageHolds(const Condition& c) {
    if (!clipHolds(c, resolvePath(c.subject).object)) return false;
    for (const auto& more : c.also)
        if (!clipHolds(more, resolvePath(more.subject).object)) return false;
    return true;
}

} // namespace app::autoplay
