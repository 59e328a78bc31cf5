/*
 * Drives a running level through the shared stage and reads its state back. Lookups go through the
 * kit held as the container's current step, while taps and strokes become pointer events at
 * coordinates taken from an instance's bounds. Frames pass only through ticks, so the input
 * helpers advance them and the waits poll between them. startLevel has to run before the lookups,
 * which dereference that step.
 */
#include "NurseryFixture.hpp"

#include "runtime/Stage.hpp"
#include "runtime/TextField.hpp"

namespace cwtest {

void NurseryFixture::SetUp() {
    EpisodeFixture::SetUp();
    levels = rt::Levels::Real;
}

void NurseryFixture::startLevel(int n) {
    start("CradleweeBaby2");
    // The document's startLevel takes no argument, so the number has to be in the statics before
    // that call.
    statics().currentLevel = n;
    doc().startLevel();
    ticks(1);
}

cw::HintKit& NurseryFixture::level() const {
    return dynamic_cast<cw::HintKit&>(*doc().container->step);
}

bool NurseryFixture::wishIs(const std::string& wish) const {
    return nuvi().nextAction() == wish && !nuvi().servedAlready();
}

rt::MovieClip& NurseryFixture::clip(const std::string& path) const {
    return level().clip(path);
}

std::string NurseryFixture::label(const std::string& path) const {
    return clip(path).currentLabel();
}

std::string NurseryFixture::text(const std::string& path) const {
    return level().level().tf(path).text;
}

void NurseryFixture::tapOn(const std::string& path) {
    rt::DisplayObject* o = level().level().find(path);
    ASSERT_TRUE(o) << path << " is not in the level";
    const rt::Point p = o->getBounds(nullptr).center();
    rt::Stage::current().pointerDown(p.x, p.y);
    rt::Stage::current().pointerUp(p.x, p.y);
    ticks(1);
}

void NurseryFixture::strokeOver(const std::string& path, int n) {
    rt::DisplayObject* o = level().level().find(path);
    ASSERT_TRUE(o) << path << " is not in the level";
    const rt::Rect r = o->getBounds(nullptr);
    for (int i = 0; i < n; ++i) {
        // Even passes land at one third, odd ones at two thirds: with r.x 0 and width 90, x runs
        // 30, 60, 30.
        const double x = r.x + r.width * (i % 2 == 0 ? 1.0 / 3 : 2.0 / 3);
        rt::Stage::current().pointerMove(x, r.y + r.height / 2);
        ticks(1);
    }
}

bool NurseryFixture::waitFor(const std::function<bool()>& done, int max) {
    for (int i = 0; i < max; ++i) {
        if (done()) return true;
        ticks(1);
    }
    // One last check, so a condition met by the final tick still counts.
    return done();
}

bool NurseryFixture::waitForWish(const std::string& wish, int max) {
    return waitFor([&] { return level().wants(nuvi(), wish); }, max);
}

bool NurseryFixture::waitForHidden(const std::string& wish, int max) {
    return waitFor([&] { return wishIs(wish); }, max);
}

} // namespace cwtest
