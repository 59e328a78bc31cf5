/*
 * Turns a walkthrough into pointer events, at most one action's step a gap. gap() waits for the
 * trigger of entry next_, or of one inside a block, then calls run() for the current action until
 * a step uses up the gap. Pointer actions go through aimed() and aim(), which give either a point
 * on the stage or the text of a problem. fail() makes that text the runner's lasting failure or,
 * when forgiving, a flag that makes gap() start the action again. progress_ and strategy_ belong
 * to the running action and are cleared when it ends.
 */
#include "app/autoplay/LevelRunner.hpp"

#include "app/autoplay/Aim.hpp"
#include "episode/kit/LevelKit.hpp"

#include "runtime/Diagnostics.hpp"
#include "runtime/DisplayObject.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"
#include "runtime/library/PrintableText.hpp"
#include "runtime/library/Symbol.hpp"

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
    // Read once per process, and only the presence of the variable counts, whatever its value.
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
    : walkthrough_(walkthrough), limits_(limits), shot_(std::move(shot)) {
    // One slot per entry, left empty for an ordered one, so an entry's index also finds its
    // block's triggers. Those keep a reference to the entry, and running_ points at entries too,
    // so the walkthrough must outlive the runner and its entries must stay where they are.
    triggers_.reserve(walkthrough.entries.size());
    for (const Entry& e : walkthrough.entries) {
        triggers_.emplace_back();
        if (e.block()) triggers_.back().emplace(e);
    }
    enter(0);
}

void LevelRunner::enter(std::size_t next) {
    const auto& entries = walkthrough_.entries;
    next_ = next;
    // The index just past the last entry is allowed here and means that all have been played;
    // there is then nothing to mark.
    spent_.assign(next < entries.size() ? entries[next].any.size() : 0, 0);
    spentCount_ = 0;
}

// Returns false in both modes, so that a caller can report and leave in one statement. When
// forgiving, the text is dropped and only the flag is left for gap() to read.
bool LevelRunner::fail(int line, const std::string& what) {
    if (limits_.forgiving) {
        forgiven_ = true;
        return false;
    }
    failure_ = rt::printable(walkthrough_.file + ":" + std::to_string(line) + ": " + what);
    rt::reportProblem("autoplay: " + failure_);
    return false;
}

bool LevelRunner::gap(const LevelView& level) {
    if (failed()) return false;
    const auto& entries = walkthrough_.entries;
    // Taps are ignored while a wrongly dropped copy glides home; nothing of ours should cause one.
    if (level.kit().returning()) return true;
    // Done before the loop, so an entry whose trigger stopped holding since it ran is free again
    // by the time served() looks for one.
    if (next_ < entries.size() && entries[next_].block()) rearm(entries[next_], level);
    for (;;) {
        if (!running_) {
            // Checked only between entries, so one that has started is played to its end.
            if (limits_.entries && done_ >= *limits_.entries) return false;
            if (next_ >= entries.size()) return false;
            const Entry& e = entries[next_];
            running_ = e.block() ? served(next_, level) : level.holds(e.trigger) ? &e : nullptr;
            if (e.block() && running_) {
                // running_ points into the block's own vector here, so the pointer difference is
                // the entry's index.
                spent_[static_cast<std::size_t>(running_ - e.any.data())] = 1;
                ++spentCount_;
            }
            // The block's closing condition counts only when none of its entries can run, so a
            // wish that is still open is served before the block is left.
            if (e.block() && !running_ && level.holds(e.trigger)) {
                enter(next_ + 1); // the block is over
                idle_ = 0;
                continue;
            }
            if (!running_ && limits_.forgiving) running_ = skipAhead(level);
            if (!running_) {
                // With 1500 stuck frames, 1500 gaps in a row pass quietly and the next one fails.
                // A forgiving runner waits without limit.
                if (!limits_.forgiving && ++idle_ > limits_.stuckFrames)
                    return fail(e.line, waited(e, level));
                return true;
            }
            action_ = 0;
            progress_ = 0;
            idle_ = 0;
        }
        if (action_ >= running_->actions.size()) {
            // A block stays the current one after an entry of it has run, since more of its
            // triggers may come; only its closing condition leads past it.
            if (!entries[next_].block()) enter(next_ + 1);
            running_ = nullptr;
            ++done_;
            continue;
        }
        const Step step = run(running_->actions[action_], level);
        // Starting again means from the first step: a drag whose second target could not be aimed
        // at presses anew on its first path in the next gap.
        if (forgiven_) {
            forgiven_ = false;
            progress_ = 0;
            strategy_.reset();
            return true;
        }
        if (failed()) return false;
        if (step == Step::Gap) return true;
        ++action_;
        progress_ = 0;
        strategy_.reset();
    }
}

// An entry of a block runs when its trigger comes to hold: once it has run, it runs again only after
// its trigger has stopped holding (the wish served, or its bubble closed), so a wish that is still
// being served is not served twice.
const Entry* LevelRunner::served(std::size_t block, const LevelView& level) const {
    const auto& any = walkthrough_.entries[block].any;
    // Only blocks have triggers in their slot, so `block` must be the index of one.
    const std::size_t first = triggers_[block]->first(level, spent_);
    return first < any.size() ? &any[first] : nullptr;
}

void LevelRunner::rearm(const Entry& block, const LevelView& level) {
    // Stops after the last spent mark: with marks 1, 0, 1, 0 and a count of 2 it never looks at
    // the fourth. The count must match the marks, or the loop would run past the end of spent_.
    for (std::size_t i = 0, left = spentCount_; left > 0; ++i) {
        if (!spent_[i]) continue;
        --left;
        if (!level.holds(block.any[i].trigger)) {
            spent_[i] = 0;
            --spentCount_;
        }
    }
}

// A later ordered entry whose trigger holds (the one waited for was served by chance): play goes on
// from there.
const Entry* LevelRunner::skipAhead(const LevelView& level) {
    const auto& entries = walkthrough_.entries;
    for (std::size_t j = next_ + 1; j < entries.size(); ++j)
        if (!entries[j].block() && level.holds(entries[j].trigger)) {
            // next_ has to follow the jump, because gap() goes on to next_ + 1 when this entry
            // ends.
            enter(j);
            return &entries[j];
        }
    return nullptr;
}

std::string LevelRunner::waited(const Entry& e, const LevelView& level) const {
    const std::string frames = "waited " + std::to_string(limits_.stuckFrames) + " frames for ";
    if (!e.block()) return frames + rt::quotedExcerpt(e.trigger.describe()) + "; " + level.state(e.trigger);
    // What the block's triggers look at, each once.
    std::string states;
    for (const Entry& sub : e.any) {
        const std::string s = level.state(sub.trigger);
        // Compared as a substring of what is gathered so far, so a text contained in a longer one
        // is left out as well.
        if (states.find(s) == std::string::npos) states += "; " + s;
    }
    return frames + "one of the block's triggers or " + rt::quotedExcerpt(e.trigger.describe()) + states;
}

std::string LevelRunner::waitingOn() const {
    const auto& entries = walkthrough_.entries;
    if (failed()) return failure_;
    int line = 0;
    if (running_ && action_ < running_->actions.size())
        line = running_->actions[action_].line;
    else if (running_)
        line = running_->line;
    else if (next_ < entries.size())
        line = entries[next_].line;
    else
        return rt::printable(walkthrough_.file) + ": every entry played";
    return rt::printable(walkthrough_.file) + ":" + std::to_string(line);
}

// Where a pointer event for `path` goes: "A|B|C" is the first of those instances that can take it (the
// one of several clips that shows now); a failure names the first's problem.
bool LevelRunner::aimed(const std::string& path, int line, const LevelView& level, int step, int steps,
                        rt::Point& p) {
    std::string first;
    for (std::size_t from = 0;;) {
        const std::size_t bar = path.find('|', from);
        // For "a|bc" the first round cuts out "a" and goes on from index 2; the second finds no
        // bar and takes the rest, "bc".
        const std::string one = path.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        std::string problem = aim(one, level, step, steps, p);
        if (problem.empty()) {
            trace(walkthrough_.file, line, "aim", one, p);
            return true;
        }
        if (first.empty()) first = problem;
        if (bar == std::string::npos) return fail(line, first);
        from = bar + 1;
    }
}

// An empty text means success, and only then is p written. With steps above 0 the point comes from
// aimAcross() for that step, otherwise from aimAt().
std::string LevelRunner::aim(const std::string& path, const LevelView& level, int step, int steps,
                             rt::Point& p) const {
    rt::DisplayObject* object = level.find(path);
    if (!object) return "the level has no " + rt::quotedExcerpt(path);
    auto at = steps > 0 ? aimAcross(*object, step, steps) : aimAt(*object);
    if (!at) return path + " has nothing on the stage to aim at";
    // A carried copy lands where the pointer is over its target's bounds, whatever takes the press there
    // (a party scene spreads an input catcher over the stage while a copy is carried); a drop that
    // misses shows as a glide home.
    if (!level.kit().carrying())
        if (auto other = coveredBy(*object, *at); !other.empty())
            return path + " is covered by " + other + " at " + where(*at);
    p = *at;
    return {};
}

LevelRunner::Step LevelRunner::run(const Action& a, const LevelView& level) {
    using K = Action::Kind;
    rt::Point p;
    switch (a.kind) {
    case K::Tap:
        // The first call taps and uses the gap; the second, one gap later, only passes on, so the
        // level has had a gap to react before the next action starts.
        if (progress_++ > 0) return Step::Next;
        if (!aimed(a.paths[0], a.line, level, 0, 0, p)) return Step::Gap;
        tapAt(p);
        // The tap may have ended the level, so alive() must come before anything is asked of the
        // kit.
        if (level.alive() && level.kit().returning())
            fail(a.line, "the tap on " + rt::quotedExcerpt(a.paths[0]) + " was a wrong drop");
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
        // Alternates between steps 0 and 1 of 2: a count of 4 gives 0, 1, 0, 1 over four gaps. It
        // only moves; a press has to come from an action before it.
        if (!aimed(a.paths[0], a.line, level, progress_ % 2, 2, p)) return Step::Gap;
        moveTo(p);
        ++progress_;
        return Step::Gap;
    case K::Drag: {
        // With three paths, last is 2: progress 0 presses at the first, 1 and 2 move to the second
        // and third, 3 releases at the third, and 4 passes on. The release aims afresh, so it
        // follows a target that has moved since.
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
        // A count of 3 uses three gaps, and the fourth call passes on.
        return progress_++ < a.count ? Step::Gap : Step::Next;
    case K::Until:
        // Tested before the count, so a condition that comes true at the last moment still passes.
        // With a count of 10, ten gaps are waited and the eleventh call fails.
        if (level.holds(a.until)) return Step::Next;
        if (progress_++ >= a.count) {
            fail(a.line, "waited " + std::to_string(a.count) + " frames for " +
                             rt::quotedExcerpt(a.until.describe()) + "; " + level.state(a.until));
        }
        return Step::Gap;
    case K::Shot:
        // Without a shot taker the action does nothing. It uses no gap, so the picture shows the
        // stage as the action before left it.
        if (shot_)
            if (auto e = shot_(a.name + ".png"); !e.empty()) fail(a.line, e);
        return Step::Next;
    case K::Strategy: {
        // Made on the first call and kept over the gaps, so that a strategy can remember what it
        // has done; gap() drops it when the action ends or starts again.
        if (!strategy_) {
            strategy_ = makeStrategy(a.name, a.args);
            if (!strategy_) {
                fail(a.line, "no strategy " + rt::quotedExcerpt(a.name));
                return Step::Gap;
            }
        }
        // The strategy learns how many calls came before this one and taps only through the
        // callback. When that returns false nothing was tapped, and aimed() has already passed the
        // problem to fail().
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
