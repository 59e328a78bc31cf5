/*
 * Keeps an ordered list of shared children and resolves dotted name paths through nested
 * containers. Edits go through insertChildRaw and removeChildAt, which warn the timeline, raise
 * the list version and mark the display changed before touching the list, then pass attachment
 * changes down. Lookups go through walk, which first tries a remembered path and trusts it only
 * while the versions and names still match; the strict forms add a report and a placeholder
 * object. An edit that left the version alone could let a remembered path return a child that is
 * gone.
 */
#include "runtime/DisplayObjectContainer.hpp"

#include "runtime/Timeline.hpp"

#include "runtime/Diagnostics.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/TextField.hpp"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

namespace rt {

namespace {

// A failed strict lookup hands out a detached, quiet object. The same one serves again unless code has
// kept or attached it, in which case its holder keeps it and a fresh one takes its place.
template <class T> T& standIn(std::shared_ptr<T>& slot) {
    // A use count above one means someone besides the slot holds the object, and a parent means it
    // sits in a display list. Handing it out again in either case would let two unrelated failures
    // share state.
    if (!slot || slot.use_count() > 1 || slot->parent()) {
        slot = std::make_shared<T>();
        slot->name = "(missing)";
    }
    return *slot;
}

// Names and paths are short: they are read and compared a few bytes at a time, with loads that may
// overlap, rather than by a library call each.
std::uint64_t load8(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}
std::uint64_t load4(const char* p) {
    std::uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

inline bool sameBytes(const char* a, const char* b, std::size_t n) {
    // For 13 bytes the loop compares bytes 0 to 7 and the final load covers 5 to 12. For exactly 8
    // the loop does not run and the final load covers them all.
    if (n >= 8) {
        for (std::size_t at = 0; at + 8 < n; at += 8)
            if (load8(a + at) != load8(b + at)) return false;
        return load8(a + n - 8) == load8(b + n - 8);
    }
    // With 6 bytes the two loads cover 0 to 3 and 2 to 5, so neither reads past the end.
    if (n >= 4) return load4(a) == load4(b) && load4(a + n - 4) == load4(b + n - 4);
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

bool sameText(std::string_view a, std::string_view b) {
    // The sizes must match first, since sameBytes reads the same count from both sides.
    return a.size() == b.size() && sameBytes(a.data(), b.data(), a.size());
}

} // namespace

// Paths this container has resolved, each with every step taken: the list it was found in (with the
// list's version then) and the object found. A step stays good while its list is unchanged, which also
// keeps the object found alive and in it, and while that object keeps its name.
struct DisplayObjectContainer::KeptPaths {
    static constexpr std::size_t MAX_PATHS = 256; // beyond that they are all let go and kept afresh
    static constexpr std::size_t MAX_STEPS = 8;
    struct Step {
        // The pointers are not owning and may dangle once a list changes: follow them only after
        // the versions of the steps before have matched.
        const DisplayObjectContainer* in;
        std::uint64_t version;
        DisplayObject* found;
        // Offsets rather than views, because the caller's text need not outlive the lookup. In
        // "crib.crib1.rufo" the pairs are 0 and 4, 5 and 5, 11 and 4.
        std::uint32_t nameAt, nameSize; // the step's name within the path
    };
    struct Path {
        std::string text;
        std::size_t hash = 0;
        std::vector<Step> steps; // none: a free slot
    };
    // Open addressing over a power-of-two table kept at most half full, so a probe soon meets the path
    // or a free slot; it grows from a few slots to room for MAX_PATHS.
    std::vector<Path> slots = std::vector<Path>(16);
    std::size_t used = 0;

    // A multiply-and-fold hash a word at a time: a few hundred short paths need no more than that.
    static std::size_t hashOf(std::string_view text) {
        const char* p = text.data();
        const std::size_t n = text.size();
        // The length has to be part of the seed: "a" and "aaa" mix the same three bytes below and
        // would otherwise collide.
        std::uint64_t h = n * 0x9e3779b97f4a7c15ull;
        const auto mix = [&h](std::uint64_t w) {
            h = (h ^ w) * 0xff51afd7ed558ccdull;
            h ^= h >> 32;
        };
        if (n >= 8) {
            for (std::size_t at = 0; at + 8 < n; at += 8)
                mix(load8(p + at));
            mix(load8(p + n - 8));
        } else if (n >= 4) {
            mix(load4(p) | load4(p + n - 4) << 32);
        } else if (n > 0) {
            const auto byte = [p](std::size_t i) { return std::uint64_t(static_cast<unsigned char>(p[i])); };
            // Three bytes give positions 0, 1 and 2, two give 0, 1 and 1, and one gives position 0
            // three times.
            mix(byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16);
        }
        return static_cast<std::size_t>(h);
    }
    // The slot holding `text`, or the free slot where it would go.
    Path& slot(std::string_view text, std::size_t hash) {
        const std::size_t mask = slots.size() - 1;
        // The loop has no other end than a match or a free slot, so the table must never fill up;
        // keep sees to that by growing at half full.
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Path& p = slots[i];
            // The hash test spares most text comparisons, but the text still decides, since two
            // paths may share a hash.
            if (p.steps.empty() || (p.hash == hash && sameText(p.text, text))) return p;
        }
    }
    void keep(std::string_view text, const Step* steps, std::size_t taken) {
        const std::size_t hash = hashOf(text);
        Path* p = &slot(text, hash);
        // A slot in use here holds the same path with outdated steps. Only the steps are replaced
        // then, and the count stays as it is.
        if (p->steps.empty()) {
            if (used >= MAX_PATHS) {
                for (Path& q : slots)
                    q.steps.clear();
                used = 0;
            } else if (2 * (used + 1) > slots.size()) {
                // With 16 slots the ninth path would pass the half, so the table doubles to 32.
                // Each path in use is placed again, because its slot depends on the table size.
                std::vector<Path> old(slots.size() * 2);
                old.swap(slots);
                for (Path& q : old)
                    if (!q.steps.empty()) slot(q.text, q.hash) = std::move(q);
            }
            // Clearing or growing may have changed where the path belongs, and growing leaves the
            // earlier pointer aimed at the old table.
            p = &slot(text, hash);
            p->text.assign(text);
            p->hash = hash;
            ++used;
        }
        p->steps.assign(steps, steps + taken);
    }
};

MovieClip& DisplayObjectContainer::clipStandIn() {
    static auto* slot = new std::shared_ptr<MovieClip>;
    MovieClip& clip = standIn(*slot);
    static_cast<DisplayObjectContainer&>(clip).standIn_ = true;
    return clip;
}

TextField& DisplayObjectContainer::textStandIn() {
    static auto* slot = new std::shared_ptr<TextField>;
    return standIn(*slot);
}

DisplayObjectContainer::DisplayObjectContainer() {
    asContainer_ = this;
}

DisplayObjectContainer::~DisplayObjectContainer() {
    asContainer_ = nullptr;
    // Children may live on in other hands, so their links back are cleared. They get no attach
    // change from here.
    for (auto& c : children_) {
        c->parent_ = nullptr;
        c->placement_ = nullptr;
    }
}

// The index is clamped without a report. The caller must already have ruled out a null child and
// one that holds this container.
void DisplayObjectContainer::insertChildRaw(DisplayObjectPtr child, int index) {
    if (DisplayObjectContainer* old = child->parent_) {
        if (old == this) { // a move within this list; one to where it stands changes nothing
            const auto at = std::find(children_.begin(), children_.end(), child);
            index = std::clamp(index, 0, numChildren() - 1);
            if (at - children_.begin() == index) return;
            Timeline::listChanging(*this);
            ++listVersion_;
            markDisplayChanged();
            // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C and
            // then inserts at the end. The parent stays the same, so neither childAdded nor an
            // attach change is sent.
            children_.erase(at);
            children_.insert(children_.begin() + index, std::move(child));
            return;
        }
        // The pointer held by this call keeps the child alive while its old container lets go.
        // That removal may run detach handlers, so the index is clamped only afterwards, against
        // the list as it is then.
        old->removeChild(child.get());
    }
    const bool wasAttached = child->attached();
    index = std::clamp(index, 0, numChildren());
    Timeline::listChanging(*this);
    ++listVersion_;
    markDisplayChanged();
    child->parent_ = this;
    DisplayObject* raw = child.get();
    children_.insert(children_.begin() + index, std::move(child));
    Timeline::childAdded(*this, *raw);
    // Sent last, when the child is in the list and knows its parent, because handlers may look at
    // both or change them.
    if (!wasAttached && attached()) raw->onAttachChanged(true);
}

DisplayObject* DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    // A child already here gives up its place first, so in a list of three the top is index 2 for
    // it and 3 for a newcomer.
    const int top = child && child->parent_ == this ? numChildren() - 1 : numChildren();
    return addChildAt(std::move(child), top);
}

DisplayObject* DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) {
        reportProblem(path() + ": addChild of a null object");
        return nullptr;
    }
    // Putting a container into itself or into something inside it would close the parent chain
    // into a loop, and the climb in contains might never end.
    if (const DisplayObjectContainer* c = child->asContainer(); c && c->contains(this)) {
        reportProblem(path() + ": cannot add " + child->path() + ", it holds this container");
        return nullptr;
    }
    const int limit = child->parent_ == this ? numChildren() - 1 : numChildren();
    if (index < 0 || index > limit) {
        reportProblem(path() + ": child index " + std::to_string(index) + " out of range for " + child->name);
        index = std::clamp(index, 0, limit);
    }
    DisplayObject* raw = child.get();
    insertChildRaw(std::move(child), index);
    return raw;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child) {
    const int index = getChildIndex(child);
    if (index < 0) {
        reportProblem(path() + ": removeChild of " + (child ? child->path() : std::string("null")) +
                      ", which is not its child");
        return nullptr;
    }
    // Ownership passes to the caller; dropping the result destroys the child if nobody else holds
    // it.
    return removeChildAt(index);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) {
        reportProblem(path() + ": no child at index " + std::to_string(index));
        return nullptr;
    }
    const bool wasAttached = attached();
    Timeline::listChanging(*this);
    ++listVersion_;
    markDisplayChanged();
    // The timeline is told while the child still has its place and its parent. The attach change
    // goes out only after the unlinking, so a handler finds the child free to be added elsewhere.
    Timeline::childRemoved(*this, *children_[index]);
    DisplayObjectPtr child = std::move(children_[index]);
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    child->placement_ = nullptr;
    if (wasAttached) child->onAttachChanged(false);
    return child;
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    return childPtrAt(index).get();
}

DisplayObjectPtr DisplayObjectContainer::childPtrAt(int index) const {
    if (index < 0 || index >= numChildren()) {
        reportProblem(path() + ": no child at index " + std::to_string(index));
        return nullptr;
    }
    return children_[index];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i) {
        if (children_[i].get() == child) return i;
    }
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    const int from = getChildIndex(child);
    if (from < 0) {
        reportProblem(path() + ": setChildIndex of " + (child ? child->path() : std::string("null")) +
                      ", which is not its child");
        return;
    }
    // This passes a copy of the pointer, which keeps the child alive through its own erase. An
    // index out of range is reported and clamped by addChildAt.
    addChildAt(children_[from], index);
}

bool DisplayObjectContainer::contains(const DisplayObject* descendant) const {
    // Climbing from the descendant costs its depth, not the size of this subtree. Null gives
    // false.
    for (const DisplayObject* o = descendant; o; o = o->parent_) {
        if (o == this) return true;
    }
    return false;
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view wanted) const {
    // The scan runs from the bottom up, so among children of the same name the lowest wins.
    for (auto& c : children_)
        if (sameText(c->name, wanted)) return c.get();
    return nullptr;
}

DisplayObject* DisplayObjectContainer::kept(std::string_view dotted) const {
    if (!keptPaths_) return nullptr;
    const KeptPaths::Path& path = keptPaths_->slot(dotted, KeptPaths::hashOf(dotted));
    if (path.steps.empty()) return nullptr;
    // The order matters. The first list is this container's own, and its matching version proves
    // the object found there is alive, which makes the next step's list readable. Checking a later
    // step first could follow a pointer to a destroyed container.
    for (const KeptPaths::Step& step : path.steps) {
        if (step.in->listVersion_ != step.version) return nullptr;
        if (!sameText(step.found->name, dotted.substr(step.nameAt, step.nameSize))) return nullptr;
    }
    return path.steps.back().found;
}

DisplayObject* DisplayObjectContainer::walk(std::string_view dotted, const DisplayObject** failedAt,
                                            std::string_view* missing) const {
    if (DisplayObject* known = kept(dotted)) return known;
    KeptPaths::Step steps[KeptPaths::MAX_STEPS];
    std::size_t taken = 0;
    const std::string_view whole = dotted;
    const DisplayObjectContainer* at = this;
    DisplayObject* found = nullptr;
    while (true) {
        const auto dot = dotted.find('.');
        const std::string_view step = dotted.substr(0, dot);
        // Here `at` is null when the previous step found something that is not a container. The
        // name then counts as missing, and the start of the walk is given as the place.
        found = at ? at->getChildByName(step) : nullptr;
        if (!found) {
            if (failedAt) *failedAt = at ? static_cast<const DisplayObject*>(at) : this;
            if (missing) *missing = step;
            return nullptr;
        }
        if (taken < KeptPaths::MAX_STEPS)
            steps[taken] = {at, at->listVersion_, found,
                            static_cast<std::uint32_t>(step.data() - whole.data()),
                            static_cast<std::uint32_t>(step.size())};
        // The count runs on past the array, so a path of nine steps is still resolved but fails
        // the check below and is not kept.
        ++taken;
        if (dot == std::string_view::npos) break;
        dotted.remove_prefix(dot + 1);
        at = found->asContainer();
    }
    // Only paths that were found are kept: a missing one is rare, and walking it again sees any name
    // given meanwhile.
    if (taken <= KeptPaths::MAX_STEPS) {
        if (!keptPaths_) keptPaths_ = std::make_unique<KeptPaths>();
        keptPaths_->keep(whole, steps, taken);
    }
    return found;
}

DisplayObject* DisplayObjectContainer::find(std::string_view dottedPath) const {
    return walk(dottedPath, nullptr, nullptr);
}

DisplayObject* DisplayObjectContainer::strict(std::string_view dottedPath) const {
    const DisplayObject* failedAt = nullptr;
    std::string_view missing;
    DisplayObject* found = walk(dottedPath, &failedAt, &missing);
    if (!found && !standIn_) {
        std::string message = failedAt->path() + ": no child named '" + std::string(missing) + "'";
        // If "crib.crib1.rufo" lacks crib1, the report names crib's path and "crib1", and as 5
        // characters are not 15, the whole path and the starting object are added. A single name
        // needs no such addition.
        if (missing.size() != dottedPath.size())
            message += " (looking up '" + std::string(dottedPath) + "' from " + path() + ")";
        reportProblem(message);
    }
    return found;
}

DisplayObject& DisplayObjectContainer::child(std::string_view dottedPath) const {
    if (DisplayObject* found = strict(dottedPath)) return *found;
    return clipStandIn();
}

DisplayObjectPtr DisplayObjectContainer::childPtr(std::string_view dottedPath) const {
    DisplayObject* found = strict(dottedPath);
    return found ? found->shared() : nullptr;
}

MovieClip& DisplayObjectContainer::mc(std::string_view dottedPath) const {
    DisplayObject* found = strict(dottedPath);
    if (!found) return clipStandIn();
    if (MovieClip* clip = found->asMovieClip()) return *clip;
    // A missing name was already reported by strict; this covers an object of the wrong kind, so
    // each failure gives one report.
    reportProblem(found->path() + " is not a clip (looked up as '" + std::string(dottedPath) + "')");
    return clipStandIn();
}

TextField& DisplayObjectContainer::tf(std::string_view dottedPath) const {
    DisplayObject* found = strict(dottedPath);
    if (!found) return textStandIn();
    if (TextField* text = found->asTextField()) return *text;
    reportProblem(found->path() + " is not a text field (looked up as '" + std::string(dottedPath) + "')");
    return textStandIn();
}

void DisplayObjectContainer::onAttachChanged(bool attached) {
    DisplayObject::onAttachChanged(attached);
    if (children_.empty()) return;
    // The copy also holds every child, so one that a handler removes and drops is not destroyed
    // during the loop. The parent check passes over those that have left, as removeChildAt sends
    // their notice itself.
    const std::vector<DisplayObjectPtr> now = children_; // handlers may change the list
    for (auto& c : now) {
        if (c->parent_ == this) c->onAttachChanged(attached);
    }
}

Rect DisplayObjectContainer::contentBoundsIn(const Matrix& toSpace) const {
    Rect r = toSpace.apply(ownBounds());
    // The product takes a child's own space straight to the target space, so nested boxes are
    // united there and not transformed a second time.
    for (auto& c : children_)
        r = r.united(c->boundsIn(toSpace * c->localMatrix()));
    return r;
}

} // namespace rt
