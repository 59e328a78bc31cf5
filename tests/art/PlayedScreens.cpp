/*
 * Runs whole headless sessions in one loop: a driver acts in the gap, the stage ticks, and the
 * watcher is shown the stage after each. playWatched and playScripted differ only in the options
 * and the driver they hand to runWatched, which sets up and tears down the stage, clock, services
 * and problem handler. These are shared by the whole process, so runs must follow one another and
 * not overlap. The other functions list the episodes and scripts to play, name tests and frames,
 * and save a picture of a failure.
 */
#include "PlayedScreens.hpp"

#include "app/RunParts.hpp"
#include "app/Script.hpp"
#include "app/ScriptRunner.hpp"
#include "app/SoundTracker.hpp"
#include "app/autoplay/LevelView.hpp"
#include "app/autoplay/Player.hpp"
#include "app/autoplay/ScreenName.hpp"
#include "app/autoplay/SkillGames.hpp"
#include "episode/EpisodeDocument.hpp"
#include "levels/EpisodeList.hpp"
#include "platform/headless/HeadlessServices.hpp"
#include "render/Renderer.hpp"
#include "render/Snapshot.hpp"
#include "shell/Host.hpp"

#include "runtime/Clock.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/Stage.hpp"
#include "runtime/services/NativeApp.hpp"
#include "runtime/services/Services.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

namespace cwtest {

namespace {

// What plays a run in the gaps: the automatic player or a script. `shot` names the moment a failure is
// told by (the walkthrough's or the script's last shot); no picture is taken.
struct Driver {
    // False ends the run. An empty function means there is nothing to play, and the loop is not
    // entered.
    std::function<bool()> gap;
    std::function<void()> afterTick = [] {};
    std::function<int()> exitCode;
};
using MakeDriver =
    std::function<Driver(std::ostream& out, const std::function<void(const std::string&)>& shot,
                         const rt::HeadlessServices& recorders)>;

// Plays from the host menu as `cradlewee --headless` does, showing the watcher every pointer event and
// the stage after each gap and each tick.
PlayedRun runWatched(const app::Options& options, const MakeDriver& make, const PlayWatch& watch,
                     int maxFrames) {
    rt::Stage::reset();
    rt::NativeApp::shared().reset();
    rt::Clock::shared().setMode(rt::Clock::Mode::Virtual);
    rt::HeadlessServices recorders = rt::installHeadlessServices();
    PlayedRun run;
    // The handler writes into the local run, so the previous one must be back in place before this
    // function returns.
    auto previous = rt::setProblemHandler([&run](const std::string& m) { run.problems.push_back(m); });

    std::ostringstream out;
    auto parts = std::make_unique<app::RunParts>();
    if (!parts->start(options)) {
        out << "the host did not start\n";
    } else {
        // Capturing listeners on the stage see each pointer event before any object of the game does.
        rt::Stage& stage = rt::Stage::current();
        std::vector<rt::ListenerId> listeners;
        rt::ListenerOptions capture;
        capture.capture = true;
        if (watch.pointer)
            for (const char* type :
                 {rt::EventType::MOUSE_DOWN, rt::EventType::MOUSE_UP, rt::EventType::MOUSE_MOVE})
                listeners.push_back(stage.addEventListener(
                    type, [&watch](rt::Event& e) { watch.pointer(static_cast<const rt::MouseEvent&>(e)); },
                    capture));
        PlayedFrame frame;
        std::string shown; // the episode and level of the last screen shown: "Cookaroo-level2"
        Driver driver = make(
            out, [&frame](const std::string& file) { frame.shot = file.substr(0, file.rfind(".png")); },
            recorders);
        // The level is the screen's name up to its second hyphen: "Cookaroo-level2-popup" gives
        // "Cookaroo-level2", and a name with fewer hyphens is kept whole. An empty screen changes
        // neither the shot nor the level remembered, so the popup and the level it covers count as
        // one place, and a shot is dropped only when another level or screen comes up.
        const auto show = [&](bool ticked) {
            if (!watch.frame) return;
            frame.ticked = ticked;
            frame.screen = app::autoplay::userScreenName();
            // A shot of an earlier level or screen names no moment of this one.
            const std::string level =
                frame.screen.substr(0, frame.screen.find('-', frame.screen.find('-') + 1));
            if (!level.empty() && level != shown) frame.shot.clear();
            if (!level.empty()) shown = level;
            watch.frame(frame);
        };
        rt::NativeApp& native = rt::NativeApp::shared();
        // If the frame limit runs out, or there is no driver, finished stays false and the exit
        // code stays -1.
        for (int i = 0; driver.gap && i < maxFrames; ++i) {
            // Dialogs and module loads are delivered before the driver's turn, so that its gap
            // meets their outcome.
            recorders.dialog->deliverPending();
            shell::deliverModuleLoads();
            // The gap runs first, so an exit requested in it or in the tick before ends the run
            // here. The watcher is not shown the stage again, and the exit code is asked while the
            // host still stands.
            if (!driver.gap() || native.exitRequested()) {
                run.finished = true;
                run.exitCode = driver.exitCode();
                break;
            }
            show(false);
            stage.tick();
            driver.afterTick();
            // Counted before the watcher is called: the first gap is shown as tick 0, the stage
            // after the first tick as tick 1.
            ++frame.tick;
            show(true);
        }
        for (rt::ListenerId id : listeners)
            stage.removeEventListener(id);
        // Leave the episode as the host does, so that its statics do not carry over into the next run.
        if (auto* doc = app::autoplay::LevelView::document()) {
            doc->clearGraphics();
            doc->resetAll();
        }
        // The driver's functions own the player or the script runner, and let go of it here,
        // before the host's parts are taken down.
        driver = {};
    }
    // The host goes before the stage, and the problem handler is put back last, so that what the
    // runtime reports during the teardown still lands in the run's problems.
    parts.reset();
    rt::Stage::reset();
    rt::setProblemHandler(previous);
    run.output = out.str();
    return run;
}

} // namespace

PlayedRun playWatched(const std::string& episode, std::uint64_t seed, const PlayWatch& watch, int maxFrames) {
    app::autoplay::PlayOptions play;
    play.episode = episode;
    return playWatched(play, seed, watch, maxFrames);
}

PlayedRun playWatched(const app::autoplay::PlayOptions& given, std::optional<std::uint64_t> seed,
                      const PlayWatch& watch, int maxFrames) {
    app::Options options;
    options.headless = true;
    options.seed = seed;
    return runWatched(
        options,
        [&](std::ostream& out, const auto& shot, const rt::HeadlessServices&) {
            app::autoplay::registerSkillGames(); // the strategies the walkthroughs name
            app::autoplay::PlayOptions play = given;
            // Takes the place of any shot function in the given options: the name goes to the
            // frame and no file is written.
            play.shot = [shot](const std::string& file) {
                shot(file);
                return std::string();
            };
            // The player keeps its error stream for later (a refused --level): the run's own output.
            std::shared_ptr<app::autoplay::Player> player = app::autoplay::Player::create(play, out, out);
            // Without a player the loop is skipped, and the caller gets an unfinished run whose
            // output holds what was written to the stream.
            if (!player) return Driver{};
            return Driver{[player] { return player->gap(); }, [player] { player->afterTick(); },
                          [player] { return player->exitCode(); }};
        },
        watch, maxFrames);
}

PlayedRun playScripted(const Scripted& scripted, const PlayWatch& watch, int maxFrames) {
    app::Options options;
    options.headless = true;
    options.standInLevels = scripted.standIns;
    app::Script script = app::loadScript(scripted.file);
    // A script that does not load returns before any shared state is touched, with the error as
    // the output.
    if (!script.error.empty()) return {false, -1, script.error + "\n", {}};
    return runWatched(
        options,
        [&](std::ostream& out, const auto& shot, const rt::HeadlessServices& recorders) {
            // The script's sounds are heard through a tracker, as the program's are.
            auto sound = std::make_shared<app::SoundTracker>(recorders.sound);
            // Only the sound service is replaced; the others stay as runWatched installed them.
            // The runner is given the same tracker, so it knows of the sounds the game plays
            // through it.
            rt::Services services = rt::services();
            services.sound = sound;
            rt::installServices(services);
            // The script is moved out of the enclosing function, so this maker can serve one run
            // only; runWatched calls it at most once.
            auto runner = std::make_shared<app::ScriptRunner>(
                std::move(script), app::Recorders{recorders.navigator, recorders.analytics, sound},
                recorders.dialog, [shot](const std::string& file) {
                    shot(file);
                    return std::string();
                });
            return Driver{[runner] { return runner->gap(); }, [] {},
                          [runner, &out] {
                              using S = app::ScriptRunner::Status;
                              const rt::NativeApp& native = rt::NativeApp::shared();
                              if (runner->status() == S::Passed) return 0;
                              // A game that quits while the script is still running passes if the
                              // runner expected that exit code and has no complaint about it. Any
                              // other ending writes the script's file, line and message to the
                              // output and gives 1.
                              if (runner->status() == S::Running && native.exitRequested())
                                  if (auto expected = runner->exitExpected(native.exitCode());
                                      expected && expected->empty())
                                      return 0;
                              out << runner->file() << ":" << runner->currentLine() << ": "
                                  << runner->message() << "\n";
                              return 1;
                          }};
        },
        watch, maxFrames);
}

std::vector<Scripted> episodeScripts(bool standIns) {
    std::vector<Scripted> out;
    namespace fs = std::filesystem;
    for (const cw::EpisodeRow& episode : cw::EPISODE_ROWS) {
        std::string folder(episode.name);
        for (char& c : folder)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        const fs::path tests = fs::path(CW_SOURCE_DIR) / "tests" / folder;
        // The scripts from the host menu through its screens play stand-in levels; the level scripts the
        // episode's own.
        const fs::path dir = tests / (standIns ? "cases" : "scripts");
        // An episode without such a folder adds no scripts; iterating over a missing folder would
        // throw.
        if (!fs::is_directory(dir)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".script") files.push_back(entry.path());
        // Directory iteration has no set order, so sorting keeps the list of tests the same from
        // run to run.
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files)
            out.push_back({std::string(episode.name), f.string(), standIns});
    }
    return out;
}

// Other characters than letters and digits are dropped, as GoogleTest does not take them in
// parameter names. Names must also be unique, and "host-menu" and "host_menu" would both become
// "HostMenu".
std::string scriptedName(const Scripted& s) {
    std::string name = s.episode;
    bool start = true; // of a word of the file's name: "host-menu" is "HostMenu"
    for (char c : std::filesystem::path(s.file).stem().string()) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) name += start ? char(std::toupper(u)) : c;
        start = !std::isalnum(u);
    }
    return name;
}

std::string scriptedRun(const Scripted& s) {
    return s.episode + " by " + std::filesystem::path(s.file).filename().string();
}

// GoogleTest finds this by the argument's namespace, so it must stay in the same one as Scripted.
void PrintTo(const Scripted& s, std::ostream* out) {
    *out << scriptedRun(s);
}

std::vector<Played> episodesUnderThreeSeeds() {
    std::vector<Played> out;
    for (const cw::EpisodeRow& episode : cw::EPISODE_ROWS)
        for (int seed : {1, 2, 3})
            out.push_back({std::string(episode.name), seed});
    return out;
}

std::string playedName(const Played& p) {
    return p.episode + "Seed" + std::to_string(p.seed);
}

// Draws the stage as it stands at the call, so it must be called from the watcher, before the run
// is torn down.
void pictureOfFailure(const std::string& name) {
    const char* dir = std::getenv("CW_ART_SHOTS");
    if (!dir || !*dir) return;
    std::string file;
    // Every other byte becomes an underscore, so a slash makes no subfolder and a four-byte emoji
    // turns into four underscores. Names that come out alike share one file.
    for (char c : name)
        file += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
    rt::Renderer renderer;
    renderer.render(rt::Stage::current());
    std::filesystem::create_directories(dir);
    // The name is cut to 200 bytes, since common file systems refuse names longer than 255.
    rt::savePng(renderer.surface().get(),
                (std::filesystem::path(dir) / (file.substr(0, 200) + ".png")).string());
}

void PrintTo(const Played& p, std::ostream* out) {
    *out << p.episode << " under seed " << p.seed;
}

// Between screens the shot told may still be that of the level just left.
std::string whereSeen(const PlayedFrame& f) {
    std::string s = f.screen.empty() ? std::string("between screens") : f.screen;
    if (!f.shot.empty()) s += " after shot " + f.shot;
    return s + ", tick " + std::to_string(f.tick);
}

} // namespace cwtest
