#include "runtime/DisplayObjectContainer.hpp"

#include "runtime/Timeline.hpp"

#include "runtime/Diagnostics.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/TextField.hpp"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>

namespace rt {

namespace {

// A failed strict lookup hands out a detached, quiet object. The same one serves again unless code has
// kept or attached it, in which case its holder keeps it and a fresh one takes its place.
template <class T> T& standIn(std::shared_ptr<T>& slot) {
    if (!slot || slot.use_count() > 1 || slot->parent()) {
        slot = std::make_shared<T>();
        slot->name = "(missing)";
    }
    return *slot;
}

// Eight bytes of `text` from `at` (fewer at the end, the rest zero): paths are short, and hashing them a
// word at a time beats a library call per lookup.
std::uint64_t word(std::string_view text, std::size_t at) {
    std::uint64_t w = 0;
    const std::size_t left = text.size() - at;
    if (left >= 8) {
        std::memcpy(&w, text.data() + at, 8);
        return w;
    }
    for (std::size_t i = 0; i < left; ++i)
        w |= std::uint64_t(static_cast<unsigned char>(text[at + i])) << (8 * i);
    return w;
}

// Paths and names mostly differ in length or at the end ("crib1", "crib2"): those two checks turn most
// away before a full comparison.
bool sameText(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    return n == b.size() && (n == 0 || (a[n - 1] == b[n - 1] && std::memcmp(a.data(), b.data(), n - 1) == 0));
}

} // namespace

// Paths this container has resolved, each with every step taken: the list it was found in (with the
// list's version then) and the object found. A step stays good while its list is unchanged, which also
// keeps the object found alive and in it, and while that object keeps its name.
struct DisplayObjectContainer::KeptPaths {
    static constexpr std::size_t MAX_PATHS = 256; // beyond that they are all let go and kept afresh
    static constexpr std::size_t MAX_STEPS = 8;
    struct Step {
        const DisplayObjectContainer* in;
        std::uint64_t version;
        DisplayObject* found;
        std::uint32_t nameAt, nameSize; // the step's name within the path
    };
    // A multiply-and-fold hash a word at a time: a few hundred short paths need no more than that.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            std::uint64_t h = text.size() * 0x9e3779b97f4a7c15ull;
            for (std::size_t at = 0; at < text.size(); at += 8) {
                h = (h ^ word(text, at)) * 0xff51afd7ed558ccdull;
                h ^= h >> 32;
            }
            return static_cast<std::size_t>(h);
        }
    };
    struct Same {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return sameText(a, b); }
    };
    std::unordered_map<std::string, std::vector<Step>, Hash, Same> paths;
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
    for (auto& c : children_) {
        c->parent_ = nullptr;
        c->placement_ = nullptr;
    }
}

void DisplayObjectContainer::insertChildRaw(DisplayObjectPtr child, int index) {
    if (DisplayObjectContainer* old = child->parent_) {
        if (old == this) { // a move within this list; one to where it stands changes nothing
            const auto at = std::find(children_.begin(), children_.end(), child);
            index = std::clamp(index, 0, numChildren() - 1);
            if (at - children_.begin() == index) return;
            ++listVersion_;
            markDisplayChanged();
            children_.erase(at);
            children_.insert(children_.begin() + index, std::move(child));
            return;
        }
        old->removeChild(child.get());
    }
    const bool wasAttached = child->attached();
    index = std::clamp(index, 0, numChildren());
    ++listVersion_;
    markDisplayChanged();
    child->parent_ = this;
    DisplayObject* raw = child.get();
    children_.insert(children_.begin() + index, std::move(child));
    Timeline::childAdded(*this, *raw);
    if (!wasAttached && attached()) raw->onAttachChanged(true);
}

DisplayObject* DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    const int top = child && child->parent_ == this ? numChildren() - 1 : numChildren();
    return addChildAt(std::move(child), top);
}

DisplayObject* DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) {
        reportProblem(path() + ": addChild of a null object");
        return nullptr;
    }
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
    return removeChildAt(index);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) {
        reportProblem(path() + ": no child at index " + std::to_string(index));
        return nullptr;
    }
    const bool wasAttached = attached();
    ++listVersion_;
    markDisplayChanged();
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
    addChildAt(children_[from], index);
}

bool DisplayObjectContainer::contains(const DisplayObject* descendant) const {
    for (const DisplayObject* o = descendant; o; o = o->parent_) {
        if (o == this) return true;
    }
    return false;
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view wanted) const {
    for (auto& c : children_)
        if (sameText(c->name, wanted)) return c.get();
    return nullptr;
}

DisplayObject* DisplayObjectContainer::kept(std::string_view dotted) const {
    if (!keptPaths_) return nullptr;
    const auto it = keptPaths_->paths.find(dotted);
    if (it == keptPaths_->paths.end()) return nullptr;
    for (const KeptPaths::Step& step : it->second) {
        if (step.in->listVersion_ != step.version) return nullptr;
        if (!sameText(step.found->name, dotted.substr(step.nameAt, step.nameSize))) return nullptr;
    }
    return it->second.back().found;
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
        ++taken;
        if (dot == std::string_view::npos) break;
        dotted.remove_prefix(dot + 1);
        at = found->asContainer();
    }
    // Only paths that were found are kept: a missing one is rare, and walking it again sees any name
    // given meanwhile.
    if (taken <= KeptPaths::MAX_STEPS) {
        if (!keptPaths_) keptPaths_ = std::make_unique<KeptPaths>();
        auto& paths = keptPaths_->paths;
        auto it = paths.find(whole);
        if (it == paths.end()) {
            if (paths.size() >= KeptPaths::MAX_PATHS) paths.clear();
            it = paths.emplace(std::string(whole), std::vector<KeptPaths::Step>()).first;
        }
        it->second.assign(steps, steps + taken);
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
    const std::vector<DisplayObjectPtr> now = children_; // handlers may change the list
    for (auto& c : now) {
        if (c->parent_ == this) c->onAttachChanged(attached);
    }
}

Rect DisplayObjectContainer::contentBoundsIn(const Matrix& toSpace) const {
    Rect r = toSpace.apply(ownBounds());
    for (auto& c : children_)
        r = r.united(c->boundsIn(toSpace * c->localMatrix()));
    return r;
}

} // namespace rt
