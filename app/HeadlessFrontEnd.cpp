#include "app/AutoPlayer.hpp"
#include "app/FrameLoop.hpp"
#include "app/FrameTimes.hpp"
#include "app/FrontEnds.hpp"
#include "app/Monkey.hpp"
#include "app/RepeatedPlay.hpp"
#include "app/RunParts.hpp"
#include "app/ScriptRunner.hpp"
#include "app/SoundTracker.hpp"
#include "app/StopSignals.hpp"
#include "platform/headless/HeadlessServices.hpp"
#include "runtime/Clock.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/library/PrintableText.hpp"
#include "runtime/services/Services.hpp"
#include "shell/Host.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>

namespace app {
namespace {

int problemsSince(int before) {
    return rt::problemCount() - before;
}

int scriptResult(const ScriptRunner& runner, const LoopEnd& end, int problems) {
    using S = ScriptRunner::Status;
    auto passed = [&] {
        if (problems == 0) return 0;
        std::cerr << "cradlewee: " << rt::printable(runner.file()) << ": " << problems
                  << " problem(s) reported during the run\n";
        return 1;
    };
    switch (runner.status()) {
    case S::Passed:
        return passed();
    case S::Failed:
        std::cerr << "cradlewee: " << runner.message() << "\n";
        return 1;
    case S::Error:
        std::cerr << "cradlewee: " << runner.message() << "\n";
        return 2;
    case S::Running:
        break;
    }
    if (end.why == LoopEnd::Why::ExitRequested)
        if (auto expected = runner.exitExpected(end.exitCode)) {
            if (expected->empty()) return passed();
            std::cerr << "cradlewee: " << *expected << "\n";
            return 1;
        }
    std::cerr << "cradlewee: " << rt::printable(runner.file()) << ":" << runner.currentLine() << ": "
              << (end.why == LoopEnd::Why::ExitRequested
                      ? "the app exited (code " + std::to_string(end.exitCode) + ") before this line"
                      : "stopped after " + std::to_string(end.frames) + " frames before this line")
              << "\n";
    return 1;
}

class StormedPlay : public GapSource {
public:
    StormedPlay(Monkey* monkey, AutoPlayer* player) : monkey_(monkey), player_(player) {}
    bool gap() override {
        // Each visit's share of the events, counted from the run's start: what one visit leaves unsent
        // goes to the next.
        const AutoPlayer::Visits v = player_->visits();
        const auto share = static_cast<long long>(monkey_->events()) * static_cast<long long>(v.current + 1) /
                           static_cast<long long>(std::max<std::size_t>(v.count, 1));
        if (!v.holdAll) monkey_->stormGap(8, static_cast<int>(share), v.holdBack);
        return player_->gap();
    }

private:
    Monkey* monkey_;
    AutoPlayer* player_;
};

} // namespace

int runHeadless(const Options& o) {
    // As in the window: a run held inside its frame loop (a call that never returns) still ends after
    // the first stop signal; a headless run's frames and shots are given longer to end by themselves.
    // By a timer, not a thread: a headless run stays on one thread, and so on the unlocked paths.
    endWithinAfterStopByTimer(std::chrono::seconds(2));
    rt::Clock::shared().setMode(rt::Clock::Mode::Virtual);
    rt::HeadlessServices recorders = rt::installHeadlessServices();
    auto sound = std::make_shared<SoundTracker>(recorders.sound);
    rt::Services services = rt::services();
    services.sound = sound;
    rt::installServices(services);

    // Scripts load their file first, so that a broken script is reported before anything runs.
    std::optional<Script> script;
    if (!o.script.empty()) {
        script = loadScript(o.script);
        if (!script->error.empty()) {
            std::cerr << "cradlewee: " << script->error << "\n";
            return 2;
        }
    }

    const int problemsBefore = rt::problemCount();
    RunParts parts;
    if (!parts.start(o)) return 2;
    std::weak_ptr<rt::DisplayObject> host = parts.host();
    StagePicture& picture = parts.picture();

    std::unique_ptr<ScriptRunner> runner;
    std::unique_ptr<Monkey> monkey;
    std::unique_ptr<AutoPlayer> player;
    std::optional<std::uint64_t> frames = o.frames;
    if (script) {
        // A relative shot file goes into the --shots folder, when there is one.
        auto shot = [&picture, dir = o.shotsDir](const std::string& file) {
            picture.draw();
            return picture.savePng((std::filesystem::path(dir) / file).string());
        };
        runner = std::make_unique<ScriptRunner>(std::move(*script),
                                                Recorders{recorders.navigator, recorders.analytics, sound},
                                                recorders.dialog, shot);
    }
    if (o.monkey) monkey = std::make_unique<Monkey>(*o.monkey, o.seed.value_or(1), host);
    if (monkey && o.autoplay) monkey->avoid({"btn_back"});
    if (o.autoplay) {
        AutoPlayRequest request{*o.autoplay, o.level, {}};
        request.storm = o.monkey.has_value();
        request.seed = o.seed.value_or(1);
        if (!o.shotsDir.empty())
            request.shot = [&picture, dir = o.shotsDir](const std::string& file) {
                picture.draw();
                return picture.savePng((std::filesystem::path(dir) / file).string());
            };
        player = makeRepeatedPlayer(request, host, o.repeat);
        if (!player) {
            std::cerr << "cradlewee: the automatic player cannot play " << rt::printable(*o.autoplay) << "\n";
            return 1;
        }
    }
    if (!runner && !monkey && !o.autoplay && !frames) frames = DEFAULT_FRAMES;

    FrameLoop loop(frames);
    loop.addPlatformDelivery([d = recorders.dialog, &monkey] {
        const int pending = d->pendingQuestions();
        if (pending == 0) return; // nothing asked, nothing to answer: most gaps
        // The monkey answers every native question "no": it is there to poke the game, not to quit it.
        if (monkey)
            for (int i = pending; i > 0; --i)
                d->queueAnswer("no");
        d->deliverPending();
    });
    loop.addPlatformDelivery(shell::deliverModuleLoads);
    loop.setGapEnd([&picture] { picture.prepareScreen(); });
    // The deep monkey: its events land between the player's moves, about one gap in eight, and the run
    // ends with the player's.
    StormedPlay stormed(monkey.get(), player.get());
    GapSource* source = runner             ? static_cast<GapSource*>(runner.get())
                        : monkey && player ? static_cast<GapSource*>(&stormed)
                        : monkey           ? static_cast<GapSource*>(monkey.get())
                                           : player.get();
    if (source) loop.addSource(*source);

    // A monkey that found the exit question's yes button has tested it; it notes the quit and plays on.
    int quits = 0;
    if (monkey) loop.setExitFilter([&quits] { return ++quits, true; });
    picture.checkAgainstFullRepaint(o.checkRepaint);
    using Clock = std::chrono::steady_clock;
    FrameTimes times;
    Clock::time_point tickStart, gapStart = Clock::now();
    // Frames are timed only when they are painted: an unpainted run reads no clock per frame.
    const bool timed = o.paint && !o.checkRepaint;
    if (timed)
        loop.setBeforeTick([&] {
            tickStart = Clock::now();
            times.addGap(loop.frames() + 1, std::chrono::duration<double>(tickStart - gapStart).count());
        });
    // A frame is timed from its tick's start to its paint's end, the watchers' looks included; the gap
    // from there to the next tick (shots saved, deliveries, the next move): no wait of the loop goes
    // uncounted.
    loop.setAfterTick([&] {
        if (monkey) monkey->afterTick();
        if (player) player->afterTick();
        if (o.paint) {
            const Clock::time_point paintStart = timed ? Clock::now() : Clock::time_point{};
            const bool changed = picture.draw();
            if (timed) {
                gapStart = Clock::now();
                times.add(loop.frames(), std::chrono::duration<double>(gapStart - tickStart).count(),
                          picture.lastRasters(), picture.lastHalos());
                if (!changed)
                    times.addUnchanged(std::chrono::duration<double>(gapStart - paintStart).count());
            }
        }
        parts.afterTick(loop.frames(), o.paint);
    });
    LoopEnd end = loop.run();
    const bool shotsOk = parts.finish();
    if (end.why == LoopEnd::Why::Stopped) return stoppedBy(end.signal);
    if (o.paint && !o.checkRepaint) std::cout << "cradlewee: " << times.report() << "\n";

    const int problems = problemsSince(problemsBefore);
    if (runner) return scriptResult(*runner, end, problems);
    if (monkey) {
        if (player && player->exitCode() == 2) return 2; // refused before it played
        const bool cut = player && end.why == LoopEnd::Why::FrameLimit && player->cutShort(end.frames);
        std::cout << monkey->report();
        if (quits > 0) std::cout << "monkey: the app asked to quit " << quits << " time(s); played on\n";
        if (problems > 0) {
            std::cerr << "monkey: " << problems << " problem(s) reported during the run\n";
            return 1;
        }
        if (cut) return 1;
        return player ? player->exitCode() : 0; // the player's verdict names what was not reached
    }
    if (end.why == LoopEnd::Why::ExitRequested) return end.exitCode;
    if (player) {
        if (end.why == LoopEnd::Why::FrameLimit) player->cutShort(end.frames);
        return player->exitCode();
    }
    return shotsOk ? 0 : 1;
}

} // namespace app
