#include "KinmuddleFixture.hpp"

#include "levels/kinmuddle/KinmuddleModule.hpp"

#include "episode/LevelContainer.hpp"

#include "runtime/Stage.hpp"

#include <fstream>
#include <sstream>

namespace cwtest {

namespace {

std::string bubbleOf(const std::string& wish) {
    if (wish.rfind("h", 0) == 0) return "hintH";
    if (wish.rfind("m_", 0) == 0) return "hintM";
    return "hintN";
}

} // namespace

void KinmuddleFixture::SetUp() {
    // This executable's classes come first, so that the tests see the levels' own types; the module that
    // start() opens then finds every name taken.
    static const bool registered = cw::registerKinmuddleModule(CW_SOURCE_DIR "/assets");
    ASSERT_TRUE(registered);
    EpisodeFixture::SetUp();
    cw::LevelContainer::buildStandIns = false;
}

cw::KinmuddleLevel& KinmuddleFixture::startLevel(int n) {
    start("Kinmuddle");
    statics().currentLevel = n;
    tap("host.Kinmuddle.welcome.BtnPlay");
    tap("host.Kinmuddle.tutorial.btnStart");
    // The walkthrough: each entry's wish and its taps.
    walkthrough_.clear();
    played_ = 0;
    std::ifstream file(CW_SOURCE_DIR "/tests/play/kinmuddle/level" + std::to_string(n));
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string command, what, asker, wish;
        words >> command >> what >> asker >> wish;
        if (command == "on" && what == "set")
            walkthrough_.push_back({wish, {}});
        else if (command == "tap" && !walkthrough_.empty())
            walkthrough_.back().taps.push_back(what);
    }
    return level();
}

cw::KinmuddleLevel& KinmuddleFixture::level() const {
    auto* step = doc().container ? doc().container->step.get() : nullptr;
    auto* running = dynamic_cast<cw::KinmuddleLevel*>(step);
    if (!running) throw std::runtime_error("no Kinmuddle level is running");
    return *running;
}

void KinmuddleFixture::press(const std::string& path) {
    tap("host.Kinmuddle.container.step." + path);
}

void KinmuddleFixture::pressAt(double x, double y) {
    rt::Stage::current().pointerMove(x, y);
    rt::Stage::current().pointerDown(x, y);
    rt::Stage::current().pointerUp(x, y);
}

bool KinmuddleFixture::until(const std::function<bool()>& done, int max) {
    for (int i = 0; i < max && !done(); ++i)
        ticks(1);
    return done();
}

void KinmuddleFixture::waitOpen(const std::string& wish) {
    const std::string bubble = bubbleOf(wish);
    ASSERT_TRUE(until([&] {
        return level().nextAction == wish && label(bubble) == "canAct" && label(bubble + ".hint") == wish;
    })) << wish
        << " never opened; the wish is " << level().nextAction;
}

void KinmuddleFixture::playTo(const std::string& wish) {
    for (; played_ < walkthrough_.size(); ++played_) {
        const Step& step = walkthrough_[played_];
        waitOpen(step.wish);
        if (step.wish == wish) return;
        for (const auto& path : step.taps) {
            press(path);
            ticks(1);
        }
    }
    FAIL() << wish << " is not in the walkthrough";
}

} // namespace cwtest
