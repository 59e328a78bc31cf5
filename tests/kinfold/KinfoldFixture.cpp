/*
 * Drives a Kinfold level as a player would, from the welcome screen to the popup's Next.
 * startLevel has to come first, because the lookups find the running level afresh on each call and
 * throw when it is absent. Moves reach the stage as pointer events placed by an instance's bounds,
 * with ticks between them so that the level can respond. The walking helpers play a whole
 * walkthrough and add state() to the message when they fall short.
 */
#include "KinfoldFixture.hpp"

#include "runtime/Random.hpp"
#include "runtime/Stage.hpp"

#include <random>

namespace kftest {

// Returns the smallest seed, from 1 up, whose first draw picks the given one of two choices. The
// index must be 0 or 1, as the draw gives nothing else and the search would not end.
std::uint64_t seedDrawing(int index) {
    // The same engine and draw as the run's random source: the first fraction times two, truncated.
    for (std::uint64_t seed = 1;; ++seed) {
        std::mt19937_64 engine(seed);
        // Dropping 11 of the 64 bits leaves 53, which a double holds exactly, so the fraction lies
        // in [0, 1). Doubled and truncated, 0.3 gives 0 and 0.7 gives 1.
        const double fraction = static_cast<double>(engine() >> 11) * 0x1.0p-53;
        if (static_cast<int>(fraction * 2) == index) return seed;
    }
}

std::vector<std::string> join(std::initializer_list<const std::vector<std::string>*> parts) {
    std::vector<std::string> all;
    // The lists are appended in the order given and duplicates are kept; a null pointer is not
    // allowed.
    for (const auto* part : parts)
        all.insert(all.end(), part->begin(), part->end());
    return all;
}

void PrintTo(const Order& o, std::ostream* os) {
    *os << o.first << " first";
}

void KinfoldFixture::SetUp() {
    EpisodeFixture::SetUp();
    // Set after the base SetUp, so that nothing done there can override it, and before a test
    // starts the episode.
    levels = rt::Levels::Real;
}

void KinfoldFixture::startLevel(int n, std::uint64_t seed) {
    start("Kinfold");
    level_ = n;
    statics().currentLevel = n;
    tap("host.Kinfold.welcome.BtnPlay");
    // Seeded just before the tap that starts the level, so that draws made on the earlier screens
    // cannot use up the first one, which seedDrawing picks the seed for.
    rt::Random::shared().seed(seed);
    tap("host.Kinfold.tutorial.btnStart");
    ASSERT_TRUE(doc().container && doc().container->step) << "level " << n << " did not start";
}

cw::BubbleKit& KinfoldFixture::kit() const {
    auto* level = doc().container ? doc().container->step.get() : nullptr;
    // Casting a null pointer gives null, so this one check covers both no running level and a
    // level of another kind.
    auto* k = dynamic_cast<cw::BubbleKit*>(level);
    if (!k) throw std::runtime_error("no level of the kit is running");
    return *k;
}

const cw::Asker& KinfoldFixture::asker(const std::string& suffix) const {
    const cw::Asker* a = kit().findAsker(suffix);
    if (!a) throw std::runtime_error("no asker " + suffix);
    return *a;
}

rt::MovieClip& KinfoldFixture::clipOf(const std::string& path) const {
    auto* object = onStage(level(path));
    auto* clip = object ? object->asMovieClip() : nullptr;
    if (!clip) throw std::runtime_error("no clip " + path);
    return *clip;
}

bool KinfoldFixture::until(const std::function<bool()>& holds, int max) {
    for (int i = 0; i <= max; ++i) {
        if (holds()) return true;
        // The condition is tested before the first tick and after each one, but no tick follows
        // the last test: a max of 2 means three tests and two ticks, and 0 means a single test.
        if (i < max) ticks(1);
    }
    return false;
}

void KinfoldFixture::tapLevel(const std::string& rest) {
    rt::DisplayObject* object = onStage(level(rest));
    ASSERT_TRUE(object) << rest << " is not on the stage";
    const rt::Point p = object->getBounds(nullptr).center();
    const rt::DisplayObject* hit = rt::Stage::current().hitTarget(p.x, p.y);
    // The topmost object must be the named one itself, so a tap blocked by something in front
    // fails here, before any pointer event is sent.
    ASSERT_EQ(hit, object) << "a tap at " << rest << " reaches " << (hit ? hit->path() : "nothing");
    rt::Stage::current().pointerDown(p.x, p.y);
    rt::Stage::current().pointerUp(p.x, p.y);
}

void KinfoldFixture::perform(const Move& m) {
    switch (m.kind) {
    case Move::Tap:
        tapLevel(m.path);
        break;
    // Unlike a tap, a drop does not require its target to be the topmost object at that point.
    case Move::Drop: {
        rt::DisplayObject* object = onStage(level(m.path));
        ASSERT_TRUE(object) << m.path << " is not on the stage";
        const rt::Point p = object->getBounds(nullptr).center();
        rt::Stage::current().pointerDown(p.x, p.y);
        rt::Stage::current().pointerUp(p.x, p.y);
        break;
    }
    case Move::Rub: {
        rt::DisplayObject* object = onStage(level(m.path));
        ASSERT_TRUE(object) << m.path << " is not on the stage";
        const rt::Rect r = object->getBounds(nullptr);
        for (int i = 1; i <= m.count; ++i) {
            // The points are evenly spaced inside the bounds at mid-height and never on the edges:
            // three over a width of 100 fall at 25, 50 and 75. The pointer moves without being
            // pressed.
            rt::Stage::current().pointerMove(r.x + r.width * i / (m.count + 1), r.y + r.height / 2);
            ticks(1);
        }
        break;
    }
    }
    ticks(1);
}

void KinfoldFixture::walkPast(const std::string& wish, int times) {
    // The qualified name is needed because this method hides the base class's longer one of the
    // same name.
    ASSERT_TRUE(EpisodeFixture::walkPast(walkthrough(), wish, times, 9000)) << state();
}

void KinfoldFixture::walkToPopup() {
    const auto popup = [&] { return kit().levelPop(); };
    ASSERT_TRUE(walk(walkthrough(), popup, 9000)) << state();
}

void KinfoldFixture::expectEachServeScored() const {
    // Comparing whole lists checks the number of serves as well as the points: three wishes served
    // must give exactly 100, 100, 100.
    EXPECT_EQ(pointsPerServe(), std::vector<int>(wishesServed().size(), 100))
        << "the points each serve added, in the order served";
}

void KinfoldFixture::passPopup() {
    // The container is tested first because kit() throws when there is none, which would end the
    // wait early.
    ASSERT_TRUE(until([&] { return doc().container && kit().popupAtRest(); }, 200))
        << "no popup; " << state();
    tap(level("levelUp.scoreBox.btnNext"));
}

std::string KinfoldFixture::state() const {
    std::string s;
    for (const char* suffix : {"H", "B", "M"})
        if (const cw::Asker* a = kit().findAsker(suffix))
            s += std::string(suffix) + "=\"" + a->nextAction() + "\"" +
                 (a->servedAlready() ? "(served) " : " ");
    return s + "score " + std::to_string(kit().gameScore()) + ", " + std::to_string(kit().levelTime()) +
           " s left";
}

} // namespace kftest
