/*
 * Drives a running Cradlewee level by pointer events. startLevel passes the two opening screens,
 * after which the helpers find the level anew through level() on each call and turn a dotted path
 * into a point. level() throws when no such level runs, so startLevel must come first.
 */
#include "CradleweeFixture.hpp"

#include "levels/cradlewee/CradleweeModule.hpp"

#include "platform/headless/HeadlessServices.hpp"
#include "sound/SoundController.hpp"

#include "runtime/Stage.hpp"

namespace cwtest {

void CradleweeFixture::SetUp() {
    // The episode's classes of this executable come first, so that the tests see the levels' own types;
    // the module that start() opens then finds every name taken.
    static const bool registered =
        cw::cradlewee::registerCradleweeModule(CW_SOURCE_DIR "/assets", rt::Levels::Real);
    // Registration happens once per process; later tests reuse its result.
    ASSERT_TRUE(registered);
    EpisodeFixture::SetUp();
    levels = rt::Levels::Real;
}

cw::cradlewee::CradleweeLevel& CradleweeFixture::startLevel(int n) {
    start("Cradlewee");
    // Set before the buttons are tapped, as they lead into the level.
    statics().currentLevel = n;
    tap("host.Cradlewee.welcome.BtnPlay");
    tap("host.Cradlewee.tutorial.btnStart");
    return level();
}

cw::cradlewee::CradleweeLevel& CradleweeFixture::level() const {
    auto* step = doc().container ? doc().container->step.get() : nullptr;
    auto* running = dynamic_cast<cw::cradlewee::CradleweeLevel*>(step);
    if (!running) throw std::runtime_error("no Cradlewee level is running");
    return *running;
}

rt::Point CradleweeFixture::centreOf(const std::string& path) const {
    return level().child(path).getBounds(nullptr).center();
}

// The centre is read once, so the release lands where the press did even if the instance moves in
// between.
void CradleweeFixture::press(const std::string& path) {
    const rt::Point p = centreOf(path);
    rt::Stage::current().pointerDown(p.x, p.y);
    rt::Stage::current().pointerUp(p.x, p.y);
}

void CradleweeFixture::moveOver(const std::string& path, double dx) {
    const rt::Point p = centreOf(path);
    rt::Stage::current().pointerMove(p.x + dx, p.y);
}

void CradleweeFixture::moveTo(double x, double y) {
    rt::Stage::current().pointerMove(x, y);
}

// The condition is also checked after the last tick; a max of 0 checks it once.
bool CradleweeFixture::tickUntil(const std::function<bool()>& done, int max) {
    for (int i = 0; i < max; ++i) {
        if (done()) return true;
        ticks(1);
    }
    return done();
}

bool CradleweeFixture::playing(int id) const {
    return sound().effectPlaying(id);
}

// A failed assertion leaves only this helper; the calling test runs on.
void CradleweeFixture::openOn(const std::string& bubble, const std::string& wish) {
    clip(bubble + ".hint").gotoAndStop(wish);
    clip(bubble).gotoAndPlay(2);
    ASSERT_TRUE(tickUntil([&] { return label(bubble) == "canAct"; }, 10)) << bubble << " did not open";
}

} // namespace cwtest
