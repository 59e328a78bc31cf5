#include "app/autoplay/LevelRunner.hpp"

#include "app/autoplay/Aim.hpp"
#include "episode/kit/LevelKit.hpp"

#include "runtime/Diagnostics.hpp"
#include "runtime/DisplayObject.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace app::autoplay {
namespace {

std::string where(rt::Point p) {
    char text[40];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}

// CW_AUTOPLAY_TRACE=1 prints each pointer event the player sends in a level, with what it reached.
bool tracing() {
    static const bool on = std::getenv("CW_AUTOPLAY_TRACE") != nullptr;
    return on;
}

void trace(const std::string& file, int line, const char* what, const std::string& path, rt::Point p) {
    if (!tracing()) return;
    const rt::DisplayObject* hit = rt::Stage::current().hitTarget(p.x, p.y);
    const rt::MovieClip* clip = hit ? const_cast<rt::DisplayObject*>(hit)->asMovieClip() : nullptr;
    std::cerr << "autoplay: " << file << ":" << line << ": " << what << " " << path << " at " << where(p)
              << " reaches " << (hit ? hit->path() : "nothing")
              << (clip && clip->symbol() ? " (" + clip->symbol()->name + ")" : "") << "\n";
}

} // namespace

LevelRunner::LevelRunner(const Walkthrough& walkthrough, Limits limits, ShotTaker shot)
    : walkthrough_(walkthrough), limits_(limits), shot_(std::move(shot)) {}

bool LevelRunner::fail(int line, const std::string& what) {
    failure_ = walkthrough_.file + ":" + std::to_string(line) + ": " + what;
    rt::reportProblem("autoplay: " + failure_);
    return false;
}

bool LevelRunner::gap(const LevelView& level) {
    if (failed()) return false;
    const auto& entries = walkthrough_.entries;
    // Taps are ignored while a wrongly dropped copy glides home; nothing of ours should cause one.
    if (level.kit().returning()) return true;
    for (;;) {
        if (!inEntry_) {
            const std::size_t limit = std::min(entries.size(), limits_.entries.value_or(entries.size()));
            if (next_ >= limit) return false;
            const Entry& e = entries[next_];
            if (!level.holds(e.trigger)) {
                if (++idle_ > limits_.stuckFrames)
                    return fail(e.line, "waited " + std::to_string(limits_.stuckFrames) + " frames for \"" +
                                            e.trigger.describe() + "\"; " + level.state(e.trigger));
                return true;
            }
            inEntry_ = true;
            action_ = 0;
            progress_ = 0;
            idle_ = 0;
        }
        const Entry& e = entries[next_];
        if (action_ >= e.actions.size()) {
            inEntry_ = false;
            ++next_;
            ++done_;
            continue;
        }
        const Step step = run(e.actions[action_], level);
        if (failed()) return false;
        if (step == Step::Gap) return true;
        ++action_;
        progress_ = 0;
        strategy_.reset();
    }
}

rt::DisplayObject* LevelRunner::target(const std::string& path, int line, const LevelView& level) {
    rt::DisplayObject* object = level.find(path);
    if (!object) fail(line, "the level has no \"" + path + "\"");
    return object;
}

bool LevelRunner::aimed(const std::string& path, int line, const LevelView& level, int step, int steps,
                        rt::Point& p) {
    rt::DisplayObject* object = target(path, line, level);
    if (!object) return false;
    auto at = steps > 0 ? aimAcross(*object, step, steps) : aimAt(*object);
    if (!at) return fail(line, path + " has nothing on the stage to aim at");
    // A carried copy lands where the pointer is over its target's bounds, whatever takes the press there
    // (a party scene spreads an input catcher over the stage while a copy is carried); a drop that
    // misses shows as a glide home.
    if (!level.kit().carrying())
        if (auto other = coveredBy(*object, *at); !other.empty())
            return fail(line, path + " is covered by " + other + " at " + where(*at));
    p = *at;
    trace(walkthrough_.file, line, "aim", path, p);
    return true;
}

LevelRunner::Step LevelRunner::run(const Action& a, const LevelView& level) {
    using K = Action::Kind;
    rt::Point p;
    switch (a.kind) {
    case K::Tap:
        if (progress_++ > 0) return Step::Next;
        if (!aimed(a.paths[0], a.line, level, 0, 0, p)) return Step::Gap;
        tapAt(p);
        if (level.kit().returning()) fail(a.line, "the tap on " + a.paths[0] + " was a wrong drop");
        return Step::Gap;
    case K::Press:
    case K::Release:
    case K::Move:
        if (progress_++ > 0) return Step::Next;
        if (!aimed(a.paths[0], a.line, level, 0, 0, p)) return Step::Gap;
        a.kind == K::Press ? pressAt(p) : a.kind == K::Release ? releaseAt(p) : moveTo(p);
        return Step::Gap;
    case K::Rub:
        if (progress_ >= a.count) return Step::Next;
        if (!aimed(a.paths[0], a.line, level, progress_ % 2, 2, p)) return Step::Gap;
        moveTo(p);
        ++progress_;
        return Step::Gap;
    case K::Drag: {
        const int last = static_cast<int>(a.paths.size()) - 1;
        if (progress_ > last + 1) return Step::Next;
        const int i = std::min(progress_, last);
        if (!aimed(a.paths[static_cast<std::size_t>(i)], a.line, level, 0, 0, p)) return Step::Gap;
        if (progress_ == 0)
            pressAt(p);
        else if (progress_ <= last)
            moveTo(p);
        else
            releaseAt(p);
        ++progress_;
        return Step::Gap;
    }
    case K::Wait:
        return progress_++ < a.count ? Step::Gap : Step::Next;
    case K::Until:
        if (level.holds(a.until)) return Step::Next;
        if (progress_++ >= a.count) {
            fail(a.line, "waited " + std::to_string(a.count) + " frames for \"" + a.until.describe() +
                             "\"; " + level.state(a.until));
        }
        return Step::Gap;
    case K::Shot:
        if (shot_)
            if (auto e = shot_(a.name + ".png"); !e.empty()) fail(a.line, e);
        return Step::Next;
    case K::Strategy: {
        if (!strategy_) {
            strategy_ = makeStrategy(a.name, a.args);
            if (!strategy_) {
                fail(a.line, "no strategy \"" + a.name + "\"");
                return Step::Gap;
            }
        }
        StrategyContext context{level, a.args, progress_++, [&](const std::string& path) {
                                    rt::Point at;
                                    if (!aimed(path, a.line, level, 0, 0, at)) return false;
                                    tapAt(at);
                                    return true;
                                }};
        return strategy_->gap(context) ? Step::Gap : Step::Next;
    }
    }
    return Step::Next;
}

} // namespace app::autoplay
