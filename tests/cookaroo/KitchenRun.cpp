/*
 * Drives a headless run of the program for the tests in two phases. First the automatic player
 * brings the game to a chosen moment; after that the test alone sends pointer events and advances
 * the stage, and the player is no longer asked for moves. Both phases keep one rhythm: pending
 * deliveries, then input, then one stage tick. The level is looked up afresh on each query, so the
 * helpers follow the game from one level to the next.
 */
#include "KitchenRun.hpp"

#include "app/InstancePath.hpp"
#include "app/autoplay/Aim.hpp"
#include "episode/EpisodeDocument.hpp"
#include "shell/Host.hpp"

#include "runtime/Clock.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/Stage.hpp"
#include "runtime/services/NativeApp.hpp"

namespace cwtest {

void KitchenRun::SetUp() {
    rt::Stage::reset();
    rt::NativeApp::shared().reset();
    rt::Clock::shared().setMode(rt::Clock::Mode::Virtual);
    recorders = rt::installHeadlessServices();
    // Installed before the parts start, so a problem reported during start-up already fails the
    // test.
    previousHandler_ = rt::setProblemHandler([](const std::string& m) { ADD_FAILURE() << "problem: " << m; });
    app::Options options;
    options.headless = true;
    parts_ = std::make_unique<app::RunParts>();
    ASSERT_TRUE(parts_->start(options));
}

void KitchenRun::TearDown() {
    // Leave the episode as the host does, so that its statics (a pause, a level number) do not carry
    // over into the next test.
    if (auto* doc = app::autoplay::LevelView::document()) {
        doc->clearGraphics();
        doc->resetAll();
    }
    player.reset();
    parts_.reset();
    rt::Stage::reset();
    // Restored last, so problems reported while the player and parts are torn down still count
    // against this test.
    rt::setProblemHandler(previousHandler_);
}

void KitchenRun::gapDeliveries() {
    recorders.dialog->deliverPending();
    shell::deliverModuleLoads();
}

bool KitchenRun::play(app::autoplay::PlayOptions options, const std::function<bool()>& until, int maxFrames) {
    player = app::autoplay::Player::create(options, out, err);
    if (!player) {
        ADD_FAILURE() << "no player: " << err.str();
        return false;
    }
    for (int i = 0; i < maxFrames; ++i) {
        gapDeliveries();
        // A player with nothing left to do ends the run before the tick and without asking
        // `until`, so true alone does not prove that the condition held.
        if (!player->gap()) return true;
        rt::Stage::current().tick();
        player->afterTick();
        if (until && until()) return true;
    }
    return false;
}

bool KitchenRun::enterLevel(int levelNumber, std::size_t entries, const std::function<bool()>& until) {
    app::autoplay::PlayOptions o;
    o.episode = "Cookaroo";
    o.level = levelNumber;
    o.limits.entries = entries;
    const std::string symbol = "Step" + std::to_string(levelNumber) + "_Cookaroo";
    // The player has played its entries once the level runs and its wish has moved past the last one.
    auto ready = [this, symbol, until] {
        // The symbol is compared before `until` is asked, so for level 2 the condition is first
        // evaluated with Step2_Cookaroo running. Without `until` the first such tick ends the run;
        // a caller with entries above 0 therefore passes a condition that holds only after them.
        auto l = level();
        return l && l.symbolName() == symbol && (!until || until());
    };
    return play(o, ready);
}

void KitchenRun::tick(int frames) {
    for (int i = 0; i < frames; ++i) {
        gapDeliveries();
        rt::Stage::current().tick();
    }
}

bool KitchenRun::tickUntil(const std::function<bool()>& until, int maxFrames) {
    // Checks before each tick, so a condition that already holds costs no frame; with 20 frames
    // there are up to 21 checks, the last after the final tick.
    for (int i = 0; i < maxFrames; ++i) {
        if (until()) return true;
        tick();
    }
    return until();
}

cw::LevelKit& KitchenRun::kit() const {
    auto l = level();
    if (!l) throw std::runtime_error("no level runs");
    return l.kit();
}

cw::EpisodeStatics& KitchenRun::statics() const {
    auto* doc = app::autoplay::LevelView::document();
    if (!doc) throw std::runtime_error("no episode on the stage");
    return doc->statics();
}

std::string KitchenRun::wish(const std::string& asker) const {
    const cw::Asker* a = level().asker(asker);
    return a ? a->nextAction() : "";
}

// False while no level runs, so it can serve as a waiting condition.
bool KitchenRun::open(const std::string& asker, const std::string& w) const {
    app::autoplay::Condition c;
    c.kind = app::autoplay::Condition::Kind::Open;
    c.asker = asker;
    c.subject = w;
    auto l = level();
    return l && l.holds(c);
}

std::string KitchenRun::label(const std::string& path) const {
    auto* o = level().find(path);
    auto* c = o ? o->asMovieClip() : nullptr;
    // The fallback text carries the path, so a failed comparison names the missing clip.
    return c ? c->currentLabel() : "(no clip " + path + ")";
}

int KitchenRun::frame(const std::string& path) const {
    auto* o = level().find(path);
    auto* c = o ? o->asMovieClip() : nullptr;
    return c ? c->currentFrame() : 0;
}

// Resolves from the stage instead of the level, so it also works on the menu and the won screen.
bool KitchenRun::onStage(const std::string& stagePath) const {
    auto* o = app::resolvePath(stagePath).object;
    return o && o->effectivelyVisible();
}

rt::Point KitchenRun::aim(const std::string& path, int step, int steps) const {
    auto* o = level().find(path);
    if (!o) throw std::runtime_error("the level has no " + path);
    // With steps above 0 the point depends on the step: passing `i % 2, 2` alternates between
    // steps 0 and 1.
    auto p = steps > 0 ? app::autoplay::aimAcross(*o, step, steps) : app::autoplay::aimAt(*o);
    if (!p) throw std::runtime_error(path + " has nothing on the stage");
    return *p;
}

void KitchenRun::tap(const std::string& path) {
    const rt::Point p = aim(path);
    gapDeliveries();
    app::autoplay::tapAt(p);
    rt::Stage::current().tick();
}

void KitchenRun::tapAt(double x, double y) {
    gapDeliveries();
    app::autoplay::tapAt({x, y});
    rt::Stage::current().tick();
}

void KitchenRun::moveOver(const std::string& path, int step, int steps) {
    const rt::Point p = aim(path, step, steps);
    gapDeliveries();
    app::autoplay::moveTo(p);
    rt::Stage::current().tick();
}

// The button stays down across later calls, so moves made before `release` form a drag.
void KitchenRun::press(const std::string& path) {
    const rt::Point p = aim(path);
    gapDeliveries();
    app::autoplay::pressAt(p);
    rt::Stage::current().tick();
}

void KitchenRun::release(const std::string& path) {
    const rt::Point p = aim(path);
    gapDeliveries();
    app::autoplay::releaseAt(p);
    rt::Stage::current().tick();
}

} // namespace cwtest
