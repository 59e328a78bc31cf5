#include "KinmuddleFixture.hpp"

#include "levels/kinmuddle/KinmuddleModule.hpp"

#include "runtime/InteractiveObject.hpp"
#include "runtime/Stage.hpp"

#include <algorithm>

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
    file_ = "level" + std::to_string(n);
    handedOver_ = 0;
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
    namespace ap = app::autoplay;
    // After a wish the test served itself, the walk goes on from the entry after that wish's.
    const ap::Walkthrough* walkthrough =
        handedOver_ ? walkFrom(file_, handedOver_) : this->walkthrough(file_);
    ASSERT_TRUE(walkthrough);
    // The wish's entry, and what it waits for before its first tap: its trigger and its `until` lines.
    const auto& entries = walkthrough->entries;
    std::size_t entry = 0;
    while (entry < entries.size() && entries[entry].trigger.subject != wish)
        ++entry;
    ASSERT_LT(entry, entries.size()) << wish << " is not in the walkthrough";
    std::vector<ap::Condition> waits{entries[entry].trigger};
    for (const ap::Action& a : entries[entry].actions) {
        if (a.kind == ap::Action::Kind::Tap) break;
        if (a.kind == ap::Action::Kind::Until) waits.push_back(a.until);
    }
    const auto standsOpen = [&] {
        const ap::LevelView view = ap::LevelView::running();
        return entriesWalked() == entry && view &&
               std::all_of(waits.begin(), waits.end(), [&](const ap::Condition& c) { return view.holds(c); });
    };
    ASSERT_TRUE(walk(file_, standsOpen)) << wish << " never came; the wish is " << level().nextAction();
    handedOver_ = entry + 1;
}

} // namespace cwtest
