/*
 * Draws random input from one seeded generator and counts the screens it leads through. gap() and
 * stormGap() both send what pick() chooses and share one count of sent events. pick() remembers
 * whether the finger is down and the program active, so downs alternate with ups and deactivates
 * with activates. Visits are counted only when afterTick() is called.
 */
#include "app/Monkey.hpp"

#include "app/InstancePath.hpp"
#include "runtime/InteractiveObject.hpp"
#include "runtime/Stage.hpp"

#include <algorithm>
#include <functional>

namespace app {
namespace {

// Visible objects that take input and lie on the stage: where a child would poke.
void collectTargets(const rt::DisplayObject& o, std::vector<rt::Rect>& out,
                    const std::vector<std::string>& avoided) {
    // Returning here drops the whole subtree: nothing inside a hidden or avoided container becomes
    // a target.
    if (!o.visible || std::find(avoided.begin(), avoided.end(), o.name) != avoided.end()) return;
    auto* io = dynamic_cast<const rt::InteractiveObject*>(&o);
    // The stage is no target itself, but its children are still walked below.
    if (io && io->mouseEnabled && &o != &rt::Stage::current()) {
        rt::Rect box = visibleStageBounds(o);
        if (!box.empty()) out.push_back(box);
    }
    if (const rt::DisplayObjectContainer* c = o.asContainer()) {
        if (!c->mouseChildren) return;
        for (const auto& child : c->children())
            collectTargets(*child, out, avoided);
    }
}

} // namespace

Monkey::Monkey(int events, std::uint64_t seed, std::weak_ptr<rt::DisplayObject> host)
    : events_(events), random_(seed), watch_(std::move(host)) {
    // Records the screen the watch reports at the start, so that it can count as the first visit.
    afterTick();
}

rt::Point Monkey::somewhere() {
    std::uniform_real_distribution<double> unit(0, 1);
    // About half the points aim at a target; the rest, and those drawn when there is no target,
    // fall anywhere on the stage.
    if (unit(random_) < 0.5) {
        std::vector<rt::Rect> targets;
        collectTargets(rt::Stage::current(), targets, avoided_);
        if (!targets.empty()) {
            const rt::Rect& r =
                targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random_)];
            // Braces evaluate from left to right, so x takes its random number before y and a seed
            // repeats the same point.
            return {r.x + r.width * unit(random_), r.y + r.height * unit(random_)};
        }
    }
    return {rt::Stage::WIDTH * unit(random_), rt::Stage::HEIGHT * unit(random_)};
}

InputEvent Monkey::pick(bool holdBack) {
    std::uniform_int_distribution<int> percent(0, 99);
    const int r = percent(random_);
    // Of the values 0 to 99, 0 to 2 are the back key and 3 to 6 the life cycle. With holdBack, 0
    // to 2 fall through to the next test and also become life-cycle events.
    if (r < 3 && !holdBack) return InputEvent::back();
    if (r < 7) {
        active_ = !active_;
        return active_ ? InputEvent::activate() : InputEvent::deactivate();
    }
    const bool move = percent(random_) < 50;
    rt::Point p;
    if (pressed_) {
        // A pressed finger drags a little way before it lifts.
        std::normal_distribution<double> step(0, 30);
        p = {std::clamp(last_.x + step(random_), 0.0, rt::Stage::WIDTH),
             std::clamp(last_.y + step(random_), 0.0, rt::Stage::HEIGHT)};
    } else {
        p = somewhere();
    }
    // Moves update the position too, so the next drag step starts where the last pointer event
    // was.
    last_ = p;
    if (move) return InputEvent::move(p.x, p.y);
    pressed_ = !pressed_;
    return pressed_ ? InputEvent::down(p.x, p.y) : InputEvent::up(p.x, p.y);
}

bool Monkey::gap() {
    // After the last event a second of ticks shows that the app still runs.
    if (sent_ >= events_) return ++settled_ <= rt::Stage::FRAME_RATE;
    deliver(pick());
    ++sent_;
    return true;
}

bool Monkey::stormGap(int every, int allowed, bool holdBack) {
    if (sent_ >= events_) return false;
    // The allowance is tested first, so no random number is used up once it is spent. `every` must
    // be at least 1; with 1, each gap sends an event.
    if (sent_ < allowed && std::uniform_int_distribution<int>(1, every)(random_) == 1) {
        deliver(pick(holdBack));
        ++sent_;
    }
    return true;
}

void Monkey::afterTick() {
    if (!watch_.changed()) return;
    for (auto& v : visits_) {
        // A linear search keeps the list in order of first visit; coming back to a known screen
        // only raises its count.
        if (v.screen == watch_.screen()) {
            ++v.times;
            return;
        }
    }
    visits_.push_back({watch_.screen(), 1});
}

std::string Monkey::report() const {
    std::string out = "monkey: " + std::to_string(sent_) + " of " + std::to_string(events_) +
                      " events sent; " + std::to_string(visits_.size()) + " screens passed through:\n";
    for (const auto& v : visits_)
        out += "  " + std::to_string(v.times) + "x  " + describe(v.screen) + "\n";
    return out;
}

} // namespace app
