/*
 * Gives the Kinfold levels their common moves on top of the bubble level: showing thoughts,
 * choosing the clip a mood acts on, handing copies to the pointer, building drop rows and drawing
 * random branches. Instances are reached by path at the time of the call. The constructor binds
 * the two loop counters by name, which is how clip steps reach them.
 */
#include "KinfoldLevel.hpp"

#include "KinfoldKit.hpp"

#include "runtime/Diagnostics.hpp"
#include "runtime/Random.hpp"

namespace cw::kinfold {

KinfoldLevel::KinfoldLevel(int number, LevelConstants constants)
    : BubbleLevel(kinfoldKit(number), std::move(constants)) {
    names().bindCounter("loopCnt", loopCnt);
    names().bindCounter("loopCnt1", loopCnt1);
}

KinfoldLevel::~KinfoldLevel() = default;

void KinfoldLevel::thinkNow(Asker& a, const std::string& wish) {
    showNow(a, wish);
    markThought(a, true);
}

bool KinfoldLevel::canAct(const std::string& suffix, const std::string& wish) {
    return wants(asker(suffix), wish);
}

void KinfoldLevel::setCurrent(Asker& a, const std::string& path) {
    // The old clip is let go first, so an empty path or one that is not found leaves the asker
    // with no clip rather than the previous one.
    useClip(a, nullptr);
    if (path.empty()) return;
    if (auto* object = find(path))
        useClip(a, std::dynamic_pointer_cast<rt::MovieClip>(object->shared()));
    else
        rt::reportProblem(this->path() + ": no clip \"" + path + "\" for " + a.row().suffix);
}

bool KinfoldLevel::isCurrent(const Asker& a, const std::string& path) const {
    // The test for a current clip matters: an unknown path finds null, and without the test an
    // asker with no clip would match it.
    return a.current() && a.current().get() == find(path);
}

void KinfoldLevel::step(const std::string& path, int by) {
    auto& c = clip(path);
    c.gotoAndStop(c.currentFrame() + by);
}

void KinfoldLevel::park(const std::string& path, double x) {
    child(path).x = x;
}

void KinfoldLevel::carryOn(const std::string& copy, int frame) {
    carry(copy);
    if (frame > 0) clip(copy).gotoAndStop(frame);
}

void KinfoldLevel::carryFrom(const std::string& copy, int frame, const std::string& home) {
    carryOn(copy, frame);
    setHome(std::dynamic_pointer_cast<rt::MovieClip>(child(home).shared()));
}

bool KinfoldLevel::carriesAt(const std::string& copy, int frame) const {
    // The frame is read only once the copy is known to be in hand, as there may be no drag object
    // otherwise.
    return carries(copy) && dragObject()->currentFrame() == frame;
}

DropRule KinfoldLevel::onto(std::string copy, std::string asker, std::string wish, std::string target,
                            std::function<void()> then, std::function<bool()> when) {
    DropRule rule{.copy = std::move(copy),
                  .asker = std::move(asker),
                  .wish = std::move(wish),
                  .target = std::move(target),
                  .then = std::move(then)};
    rule.disablesTarget = false;
    rule.when = std::move(when);
    return rule;
}

DropRule KinfoldLevel::setDown(std::string copy, std::string asker, std::string wish, std::string zone,
                               std::function<void()> then) {
    DropRule rule{.copy = std::move(copy),
                  .asker = std::move(asker),
                  .wish = std::move(wish),
                  .target = std::move(zone),
                  .then = std::move(then)};
    rule.atOpenBubble = false;
    return rule;
}

std::string KinfoldLevel::drawBranch() {
    if (rArr.empty()) return {};
    // The draw is scaled to the list: with 3 entries, 0.5 gives 1.5 and so index 1. The min below
    // keeps the index at 2 even if the product came to 3, and the early return keeps size() - 1
    // from wrapping round.
    const auto index =
        static_cast<std::size_t>(rt::Random::shared().next() * static_cast<double>(rArr.size()));
    // The entry is copied out before it is erased. The rest keep their order, so repeated draws
    // give each entry once, then an empty string.
    std::string drawn = rArr[std::min(index, rArr.size() - 1)];
    rArr.erase(rArr.begin() + static_cast<std::ptrdiff_t>(std::min(index, rArr.size() - 1)));
    return drawn;
}

} // namespace cw::kinfold
