#include "KinmuddleFixture.hpp"

#include "levels/kinmuddle/KinmuddleModule.hpp"

#include "runtime/InteractiveObject.hpp"
#include "runtime/Stage.hpp"

#include <fstream>
#include <iterator>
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
    static const bool registered =
        cw::kinmuddle::registerKinmuddleModule(CW_SOURCE_DIR "/assets", rt::Levels::Real);
    ASSERT_TRUE(registered);
    EpisodeFixture::SetUp();
    levels = rt::Levels::Real;
}

cw::kinmuddle::KinmuddleLevel& KinmuddleFixture::startLevel(int n) {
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
        std::vector<std::string> w{std::istream_iterator<std::string>(words),
                                   std::istream_iterator<std::string>()};
        if (w.size() >= 4 && w[0] == "on" && w[1] == "set")
            walkthrough_.push_back({w[3], {}});
        else if (!w.empty() && (w[0] == "tap" || w[0] == "until") && !walkthrough_.empty())
            walkthrough_.back().actions.push_back(w);
    }
    return level();
}

cw::kinmuddle::KinmuddleLevel& KinmuddleFixture::level() const {
    auto* step = doc().container ? doc().container->step.get() : nullptr;
    auto* running = dynamic_cast<cw::kinmuddle::KinmuddleLevel*>(step);
    if (!running) throw std::runtime_error("no Kinmuddle level is running");
    return *running;
}

void KinmuddleFixture::press(const std::string& path) {
    // As the automatic player aims: an instance that takes taps must be what a tap at its middle reaches;
    // one that does not (a drop zone switched off, Rufo in his chair) is only a place to tap.
    rt::DisplayObject* object = level().find(path);
    ASSERT_TRUE(object) << path << " is not in the level";
    const rt::Point p = object->getBounds(nullptr).center();
    bool takesTaps = object->effectivelyVisible();
    if (auto* io = dynamic_cast<rt::InteractiveObject*>(object)) takesTaps = takesTaps && io->mouseEnabled;
    for (auto* up = object->parent(); up && takesTaps; up = up->parent())
        takesTaps = up->mouseChildren;
    if (takesTaps) {
        const rt::DisplayObject* hit = rt::Stage::current().hitTarget(p.x, p.y);
        while (hit && hit != object)
            hit = hit->parent();
        ASSERT_EQ(hit, object) << "a tap at " << path << " reaches something else";
    }
    pressAt(p.x, p.y);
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
        return level().nextAction() == wish && label(bubble) == "canAct" && label(bubble + ".hint") == wish;
    })) << wish
        << " never opened; the wish is " << level().nextAction();
}

void KinmuddleFixture::playTo(const std::string& wish) {
    // The walkthrough's own lines: taps, and waits for a label or a carried copy.
    auto act = [&](const std::vector<std::string>& a) {
        if (a[0] == "tap") {
            press(a[1]);
            ticks(1);
        } else if (a[1] == "label" && a.size() >= 4) {
            ASSERT_TRUE(until([&] { return label(a[2]) == a[3]; })) << a[2] << " never showed " << a[3];
        } else if (a[1] == "carrying" && a.size() >= 3) {
            ASSERT_TRUE(until([&] { return level().carries(a[2]); })) << a[2] << " never came";
        }
    };
    for (; played_ < walkthrough_.size(); ++played_) {
        const Step& step = walkthrough_[played_];
        ASSERT_TRUE(until([&] { return level().nextAction() == step.wish; }))
            << step.wish << " never came; the wish is " << level().nextAction();
        for (const auto& a : step.actions) {
            if (step.wish == wish && a[0] == "tap") { // it stands open: the test serves it
                ++played_;
                return;
            }
            act(a);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    FAIL() << wish << " is not in the walkthrough";
}

} // namespace cwtest
