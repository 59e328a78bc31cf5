/*
 * Plays all episodes with the automatic player on a virtual clock and shows the visitor the stage
 * after each tick. The stage, the native app, the clock and the problem handler are shared by the
 * whole process, so the run sets them up first and puts the stage and the handler back at its end.
 */
#include "WalkEveryScreen.hpp"

#include "app/RunParts.hpp"
#include "app/autoplay/LevelView.hpp"
#include "app/autoplay/Player.hpp"
#include "app/autoplay/ScreenName.hpp"
#include "app/autoplay/SkillGames.hpp"
#include "episode/EpisodeDocument.hpp"
#include "platform/headless/HeadlessServices.hpp"
#include "runtime/Clock.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/Stage.hpp"
#include "runtime/services/NativeApp.hpp"
#include "shell/Host.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace cwtest {

WalkResult walkEveryScreen(std::uint64_t seed, const std::function<void(const WalkFrame&)>& visit) {
    rt::Stage::reset();
    rt::NativeApp::shared().reset();
    rt::Clock::shared().setMode(rt::Clock::Mode::Virtual);
    rt::HeadlessServices recorders = rt::installHeadlessServices();
    auto previous = rt::setProblemHandler([](const std::string& m) { ADD_FAILURE() << "problem: " << m; });
    app::autoplay::registerSkillGames();
    WalkResult result;
    {
        app::Options options;
        options.headless = true;
        options.seed = seed;
        app::RunParts parts;
        if (!parts.start(options)) {
            ADD_FAILURE() << "the host did not start";
            // This early way out must restore the handler too, or later tests would keep reporting
            // through this one.
            rt::setProblemHandler(previous);
            return result;
        }
        app::autoplay::PlayOptions play;
        play.episode = "all";
        std::ostringstream out, err;
        auto player = app::autoplay::Player::create(play, out, err);
        if (!player) {
            ADD_FAILURE() << "no player: " << err.str();
        } else {
            WalkFrame frame;
            // The bound ends a run that never finishes; `won` then rests on the player's exit
            // code.
            for (int i = 0; i < 200000; ++i) {
                // Waiting dialogs and module loads are delivered before the player acts, so it
                // meets their results in the same turn.
                recorders.dialog->deliverPending();
                shell::deliverModuleLoads();
                if (!player->gap()) break;
                rt::Stage::current().tick();
                player->afterTick();
                frame.tick = std::uint64_t(i) + 1;
                frame.screen = app::autoplay::userScreenName();
                visit(frame);
            }
            result.won = player->exitCode() == 0;
        }
        result.report = out.str();
        // The document is emptied while the host's parts still exist; they go at the end of this
        // block, before the stage is reset.
        if (auto* doc = app::autoplay::LevelView::document()) {
            doc->clearGraphics();
            doc->resetAll();
        }
        player.reset();
    }
    rt::Stage::reset();
    rt::setProblemHandler(previous);
    return result;
}

} // namespace cwtest
