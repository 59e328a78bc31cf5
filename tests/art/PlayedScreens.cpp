#include "PlayedScreens.hpp"

#include "app/RunParts.hpp"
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

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

namespace cwtest {

PlayedRun playWatched(const std::string& episode, std::uint64_t seed, const PlayWatch& watch, int maxFrames) {
    app::autoplay::PlayOptions play;
    play.episode = episode;
    return playWatched(play, seed, watch, maxFrames);
}

PlayedRun playWatched(const app::autoplay::PlayOptions& given, std::uint64_t seed, const PlayWatch& watch,
                      int maxFrames) {
    rt::Stage::reset();
    rt::NativeApp::shared().reset();
    rt::Clock::shared().setMode(rt::Clock::Mode::Virtual);
    rt::HeadlessServices recorders = rt::installHeadlessServices();
    PlayedRun run;
    auto previous = rt::setProblemHandler([&run](const std::string& m) { run.problems.push_back(m); });

    std::ostringstream out;
    app::Options options;
    options.headless = true;
    options.seed = seed;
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
        app::autoplay::registerSkillGames(); // the strategies the walkthroughs name
        PlayedFrame frame;
        std::string shown; // the episode and level of the last screen shown: "Cookaroo-level2"
        app::autoplay::PlayOptions play = given;
        // The walkthrough's shots name the moments a failure is told by; no picture is taken.
        play.shot = [&frame](const std::string& file) {
            frame.shot = file.substr(0, file.rfind(".png"));
            return std::string();
        };
        std::ostringstream err;
        auto player = app::autoplay::Player::create(play, out, err);
        out << err.str();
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
        for (int i = 0; player && i < maxFrames; ++i) {
            recorders.dialog->deliverPending();
            shell::deliverModuleLoads();
            if (!player->gap()) {
                run.finished = true;
                run.exitCode = player->exitCode();
                break;
            }
            show(false);
            stage.tick();
            player->afterTick();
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
        player.reset();
    }
    parts.reset();
    rt::Stage::reset();
    rt::setProblemHandler(previous);
    run.output = out.str();
    return run;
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

void pictureOfFailure(const std::string& name) {
    const char* dir = std::getenv("CW_ART_SHOTS");
    if (!dir || !*dir) return;
    std::string file;
    for (char c : name)
        file += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
    rt::Renderer renderer;
    renderer.render(rt::Stage::current());
    std::filesystem::create_directories(dir);
    rt::savePng(renderer.surface().get(),
                (std::filesystem::path(dir) / (file.substr(0, 200) + ".png")).string());
}

void PrintTo(const Played& p, std::ostream* out) {
    *out << p.episode << " under seed " << p.seed;
}

std::string whereSeen(const PlayedFrame& f) {
    std::string s = f.screen.empty() ? std::string("between screens") : f.screen;
    if (!f.shot.empty()) s += " after shot " + f.shot;
    return s + ", tick " + std::to_string(f.tick);
}

} // namespace cwtest
