/*
 * Drives a running level as a player would, by pointer events at stage positions, and reads the
 * outcome back from the kit and the display list. Start with toLevel, since the other helpers
 * reach the level through the document's container. The waiting helpers let frames pass through
 * until, while a tap or a drop passes none itself. carry and tapFor join the two: wait for a wish,
 * then act on it.
 */
#include "PlaynookFixture.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"
#include "runtime/TextField.hpp"
#include "runtime/library/Symbol.hpp"

namespace cwtest {

void PlaynookFixture::SetUp() {
    EpisodeFixture::SetUp();
    levels = rt::Levels::Real;
}

void PlaynookFixture::toLevel(int number) {
    start("Playnook");
    number_ = number;
    statics().currentLevel = number;
    doc().startLevel();
    ASSERT_TRUE(doc().container && doc().container->step) << "no level " << number;
}

// Throws instead of asserting, because gtest's fatal assertions work only in functions returning
// void.
cw::LevelBase& PlaynookFixture::level() const {
    if (!doc().container || !doc().container->step) throw std::runtime_error("no level is running");
    return *doc().container->step;
}

cw::HintKit& PlaynookFixture::kit() const {
    auto* k = dynamic_cast<cw::HintKit*>(&level());
    if (!k) throw std::runtime_error("the level carries no hint-form kit");
    return *k;
}

bool PlaynookFixture::visible(const std::string& path) const {
    // One hidden ancestor hides the instance, so the climb goes on past the level to the top of
    // the display tree.
    for (const rt::DisplayObject* o = level().find(path); o; o = o->parent())
        if (!o->visible) return false;
    // A missing path skips the loop above and must not count as visible.
    return level().find(path) != nullptr;
}

rt::Point PlaynookFixture::centre(const std::string& path) const {
    return level().child(path).getBounds(nullptr).center();
}

namespace {

// Searches depth first, with the last child first because later children are drawn on top, and
// tries the node's own picture after its children. An empty result means no emoji was found here,
// so the search moves on to what lies beneath.
std::string drawnAt(rt::DisplayObject& node, rt::Point p) {
    if (!node.visible) return "";
    if (auto* box = node.asContainer())
        for (auto it = box->children().rbegin(); it != box->children().rend(); ++it)
            if (std::string seen = drawnAt(**it, p); !seen.empty()) return seen;
    const auto* clip = node.asMovieClip();
    const rt::Look* look = clip ? clip->look() : nullptr;
    if (!look || look->emoji.empty() || !look->paint) return "";
    return node.getBounds(nullptr).contains(p.x, p.y) ? look->emoji : "";
}

} // namespace

std::string PlaynookFixture::drawnOver(const std::string& path) const {
    return drawnAt(level(), centre(path));
}

void PlaynookFixture::tapOn(const std::string& path) {
    rt::DisplayObject* object = level().find(path);
    ASSERT_TRUE(object) << path << " is not in the level";
    const rt::Point p = object->getBounds(nullptr).center();
    // The hit must be this very object: a covering instance, a parent or a child fails the test
    // before any tap is sent.
    ASSERT_EQ(rt::Stage::current().hitTarget(p.x, p.y), object)
        << "a tap at " << path << " hits something else";
    tapAt(p.x, p.y);
}

void PlaynookFixture::dropOn(const std::string& path) {
    const rt::Point p = centre(path);
    tapAt(p.x, p.y);
}

void PlaynookFixture::tapAt(double x, double y) {
    rt::Stage::current().pointerDown(x, y);
    rt::Stage::current().pointerUp(x, y);
}

void PlaynookFixture::moveTo(double x, double y) {
    rt::Stage::current().pointerMove(x, y);
}

// Checks before each frame, so a condition that already holds costs no time. With max 3 it checks
// after 0, 1, 2 and 3 frames.
bool PlaynookFixture::until(const std::function<bool()>& done, int max) {
    for (int i = 0; i < max; ++i) {
        if (done()) return true;
        ticks(1);
    }
    return done();
}

bool PlaynookFixture::open(const std::string& asker, const std::string& wish) const {
    const cw::Asker* a = kit().findAsker(asker);
    // An asker not found counts as a closed wish, so waitOpen can begin before it appears.
    return a && kit().wants(*a, wish);
}

bool PlaynookFixture::waitOpen(const std::string& asker, const std::string& wish, int max) {
    return until([&] { return open(asker, wish); }, max);
}

void PlaynookFixture::carry(const std::string& asker, const std::string& wish, const std::string& pick,
                            const std::string& target) {
    ASSERT_TRUE(waitOpen(asker, wish)) << wish << " never opens";
    tapOn(pick);
    ASSERT_TRUE(kit().carrying()) << "nothing picked at " << pick << " for " << wish;
    ticks(1);
    dropOn(target);
    // A drop that leaves the copy on the pointer fails here.
    ASSERT_FALSE(kit().carrying()) << "the drop on " << target << " did not serve " << wish;
}

void PlaynookFixture::tapFor(const std::string& asker, const std::string& wish, const std::string& path) {
    ASSERT_TRUE(waitOpen(asker, wish)) << wish << " never opens";
    tapOn(path);
}

void PlaynookFixture::walkPast(const std::string& wish, int times) {
    ASSERT_TRUE(EpisodeFixture::walkPast("level" + std::to_string(number_), wish, times));
}

void PlaynookFixture::expectPopup(int levelScore, int bonus) {
    ASSERT_TRUE(until([&] { return kit().popupAtRest(); }, 200)) << "the popup never comes to rest";
    EXPECT_EQ(level().tf("levelUp.scoreBox.levelScore").text, std::to_string(levelScore));
    EXPECT_EQ(level().tf("levelUp.scoreBox.bonusScore").text, std::to_string(bonus));
}

void PlaynookFixture::winAndGoOn(const std::string& winClip, int levelScore, int bonus) {
    // Read before the tap, because Next changes currentLevel. For level 4, 2300 + 1800 puts 4100
    // in totalScore[4] and currentLevel becomes 5. The last level starts over at 1, so its test
    // checks the ending itself.
    const int number = statics().currentLevel;
    ASSERT_TRUE(until([&] { return label(winClip) == "happy"; }, 300)) << "no win pose";
    expectPopup(levelScore, bonus);
    EXPECT_EQ(bar(), 100) << "the win fills the bar";
    EXPECT_EQ(statics().star, 1) << "a clock that never runs always rates best";
    tapOn("levelUp.scoreBox.btnNext");
    EXPECT_EQ(statics().totalScore[number], levelScore + bonus);
    EXPECT_EQ(statics().currentLevel, number + 1);
}

} // namespace cwtest
