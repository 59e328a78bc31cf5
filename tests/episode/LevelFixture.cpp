/*
 * Drives a real level through the stage: startLevel() brings it up, the taps and strokes send
 * pointer events at bounds read from the live display tree, and the waits advance frames until a
 * condition holds. Lookups go through level(), which dereferences the document's container and its
 * step unchecked, so startLevel() has to come first.
 */
#include "LevelFixture.hpp"

#include "runtime/Random.hpp"
#include "runtime/Stage.hpp"
#include "runtime/TextField.hpp"

namespace cwtest {

void LevelFixture::SetUp() {
    EpisodeFixture::SetUp();
    levels = rt::Levels::Real;
}

void LevelFixture::startLevel(int n, unsigned seed) {
    start(levelEpisode_);
    // Seeded after start() and before the level is built, so random draws made during start-up
    // don't shift the level's own sequence.
    rt::Random::shared().seed(seed);
    statics().currentLevel = n;
    doc().startLevel();
    ticks(1);
}

cw::LevelBase& LevelFixture::level() const {
    return *doc().container->step;
}

rt::DisplayObject* LevelFixture::object(const std::string& path) const {
    return level().find(path);
}

rt::MovieClip& LevelFixture::clip(const std::string& path) const {
    return level().mc(path);
}

std::string LevelFixture::label(const std::string& path) const {
    return clip(path).currentLabel();
}

int LevelFixture::frame(const std::string& path) const {
    return clip(path).currentFrame();
}

std::string LevelFixture::text(const std::string& path) const {
    return level().tf(path).text;
}

void LevelFixture::tapOn(const std::string& path) {
    rt::DisplayObject* o = object(path);
    // A failed assertion leaves only this function; carry() would still make its second tap.
    ASSERT_TRUE(o) << path << " is not in the level";
    const rt::Point p = o->getBounds(nullptr).center();
    rt::Stage::current().pointerDown(p.x, p.y);
    rt::Stage::current().pointerUp(p.x, p.y);
    ticks(1);
}

void LevelFixture::strokeOver(const std::string& path, int n) {
    rt::DisplayObject* o = object(path);
    ASSERT_TRUE(o) << path << " is not in the level";
    // Read once, so the stroke doesn't follow an instance that moves. Both edges are left out:
    // width 100 and n = 3 give x offsets 25, 50 and 75.
    const rt::Rect r = o->getBounds(nullptr);
    for (int i = 1; i <= n; ++i) {
        rt::Stage::current().pointerMove(r.x + r.width * i / (n + 1), r.y + r.height / 2);
        ticks(1);
    }
}

bool LevelFixture::waitFor(const std::function<bool()>& done, int max) {
    for (int i = 0; i < max; ++i) {
        if (done()) return true;
        ticks(1);
    }
    // Checks the state left by the last tick; with max 0 it is the sole check.
    return done();
}

bool LevelFixture::asks(const std::string& bubble, const std::string& wish) const {
    // The hint is looked up only once the bubble is on "canAct".
    return label(bubble) == "canAct" && label(bubble + ".hint") == wish;
}

bool LevelFixture::waitForWish(const std::string& bubble, const std::string& wish, int max) {
    return waitFor([&] { return asks(bubble, wish); }, max);
}

void LevelFixture::carry(const std::string& item, const std::string& target) {
    tapOn(item);
    tapOn(target);
}

std::vector<double> LevelFixture::record(int n) const {
    const auto& arr = statics().scoreArr;
    // An index outside the array yields an empty vector, not a failure.
    if (n < 0 || static_cast<std::size_t>(n) >= arr.size()) return {};
    return {arr[n].begin(), arr[n].end()};
}

} // namespace cwtest
