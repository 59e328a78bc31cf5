/*
 * Plays a parsed script step by step, as the frame loop calls gap between ticks. A gap runs
 * commands until one needs time to pass or the script ends; next_ marks the command to run and
 * moves on only when that command is finished. Commands that last several gaps stay at next_ and
 * keep their progress in the counters. The first failure sets the status and message and ends the
 * script.
 */
#include "app/ScriptRunner.hpp"

#include "app/InstancePath.hpp"
#include "platform/headless/HeadlessDialog.hpp"
#include "runtime/library/PrintableText.hpp"

namespace app {

ScriptRunner::ScriptRunner(Script script, Recorders recorders, std::shared_ptr<rt::HeadlessDialog> dialog,
                           ShotTaker shot)
    : script_(std::move(script)), check_(std::move(recorders)), dialog_(std::move(dialog)),
      shot_(std::move(shot)) {
    // A script that did not parse starts out in Error, so the first gap returns false and nothing
    // is played.
    if (!script_.error.empty()) {
        status_ = Status::Error;
        message_ = script_.error;
    }
}

// Answers only when the command at next_ is "expect exit"; an exit during any other command gives
// no value, and the caller can tell it from a pass, which is an empty text.
std::optional<std::string> ScriptRunner::exitExpected(int code) const {
    if (status_ != Status::Running || next_ >= script_.commands.size()) return std::nullopt;
    const ScriptCommand& c = script_.commands[next_];
    if (c.kind != ScriptCommand::Kind::ExpectExit) return std::nullopt;
    if (c.exitCode >= 0 && c.exitCode != code)
        return rt::printable(script_.file + ":" + std::to_string(c.line) + ": expected exit code " +
                             std::to_string(c.exitCode) + ", found exit code " + std::to_string(code));
    return std::string();
}

int ScriptRunner::currentLine() const {
    return next_ < script_.commands.size() ? script_.commands[next_].line : 0;
}

// Returns false so that step can return it directly, which ends the gap; gap then sees that the
// status is no longer Running.
bool ScriptRunner::fail(const ScriptCommand& c, Status status, const std::string& text) {
    status_ = status;
    message_ =
        rt::printable(script_.file + ":" + std::to_string(c.line) + ": " + text); // words of the script
    return false;
}

// True means that the script goes on after a tick, false that it has ended, passed or not. After a
// last command that takes a tick, the script passes in the following gap.
bool ScriptRunner::gap() {
    if (waitLeft_ > 0) {
        --waitLeft_;
        return true;
    }
    while (status_ == Status::Running) {
        if (next_ >= script_.commands.size()) {
            status_ = Status::Passed;
            break;
        }
        if (!step(script_.commands[next_])) return status_ == Status::Running;
    }
    return false;
}

// True lets the next command run in the same gap. `done` and `tick` both move next_ on; a plain
// false leaves it, so the same command runs again in the next gap.
bool ScriptRunner::step(const ScriptCommand& c) {
    using C = ScriptCommand::Kind;
    auto done = [&] {
        ++next_;
        return true;
    };
    auto tick = [&] {
        ++next_;
        return false;
    };
    // Pointer commands aim at the middle of the part of the instance that lies on the stage.
    rt::Rect box;
    // Looked up afresh each time the command runs, so the pointer aims at where the instance is
    // now, even between the moves of one "move".
    if (c.kind == C::Tap || c.kind == C::Down || c.kind == C::Up || c.kind == C::Move) {
        Resolved r = resolvePath(c.path);
        if (!r.object) return fail(c, Status::Failed, "expected " + c.path + " present, found " + r.failure);
        box = visibleStageBounds(*r.object);
        if (box.empty())
            return fail(c, Status::Failed,
                        "expected " + c.path + " on the stage, found it has no visible area there");
    }
    const rt::Point mid = c.kind == C::TapAt ? rt::Point{c.x, c.y} : box.center();
    switch (c.kind) {
    case C::Wait:
        if (c.count == 0) return done();
        // This gap already accounts for one tick. "wait 3" leaves 2, the next two gaps use them
        // up, and the following command runs in the fourth gap, after three ticks.
        waitLeft_ = c.count - 1;
        return tick();
    case C::Tap:
    case C::TapAt:
        deliver(InputEvent::down(mid.x, mid.y));
        deliver(InputEvent::up(mid.x, mid.y));
        return tick();
    case C::Down:
        deliver(InputEvent::down(mid.x, mid.y));
        return tick();
    case C::Up:
        deliver(InputEvent::up(mid.x, mid.y));
        return tick();
    case C::Move:
        // One move a gap, evenly across the instance's middle, from left to right.
        deliver(InputEvent::move(box.x + box.width * static_cast<double>(movesDone_ + 1) /
                                             static_cast<double>(c.count + 1),
                                 mid.y));
        // With a width of 100 and 3 moves, the pointer goes to 25, 50 and 75 from the left edge,
        // one in each gap. The counter is cleared at the end for the next "move".
        if (++movesDone_ < c.count) return false;
        movesDone_ = 0;
        return tick();
    case C::Key:
        deliver(InputEvent::back());
        return tick();
    case C::Deactivate:
        deliver(InputEvent::deactivate());
        return tick();
    case C::Activate:
        deliver(InputEvent::activate());
        return tick();
    case C::Answer:
        dialog_->queueAnswer(c.path);
        return done();
    case C::Shot:
        if (std::string error = shot_(c.path); !error.empty()) return fail(c, Status::Error, error);
        return done();
    case C::Expect: {
        Outcome o = check_.check(c.expect);
        if (!o.held) return fail(c, Status::Failed, "expected " + o.expected + ", found " + o.found);
        return done();
    }
    case C::ExpectExit:
        // Waits for the app's exit request; the frame loop ends the run on it (exitExpected).
        if (untilWaited_++ >= c.count)
            return fail(c, Status::Failed,
                        "expected the app to exit within " + std::to_string(c.count) +
                            " frames, found it running");
        return false;
    case C::Until: {
        Outcome o = check_.check(c.expect);
        if (o.held) {
            untilWaited_ = 0;
            return done();
        }
        // Checked after looking, so "max 1" looks twice, before and after one tick, and then
        // fails. The counter goes back to 0 on success because later commands share it.
        if (untilWaited_ >= c.count)
            return fail(c, Status::Failed,
                        "expected " + o.expected + " within " + std::to_string(c.count) + " frames, found " +
                            o.found);
        ++untilWaited_;
        return false;
    }
    }
    return done();
}

} // namespace app
