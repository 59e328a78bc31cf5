/*
 * Starts a Kinouting level through its document and gives the tests ways to wait for it, look into
 * it and tap it. Every lookup begins at running(), which asks the host anew, so a level replaced
 * by Replay or Next is never reached through an old pointer. Taps advance the stage by one frame
 * themselves, and the waits advance it until a condition holds. SetUp must come before startLevel,
 * since it registers the episode's classes that startLevel creates.
 */
#include "OutingFixture.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/Stage.hpp"

#include <algorithm>

extern "C" bool cw_register_module(const char* assetsDir, rt::Levels levels);

namespace kotest {

void OutingFixture::SetUp() {
    EpisodeFixture::SetUp();
    levels = rt::Levels::Real;
    // The static runs the registration once per process; later tests only check the remembered
    // result.
    static const bool registered = cw_register_module(CW_SOURCE_DIR "/assets", rt::Levels::Real);
    ASSERT_TRUE(registered);
}

void OutingFixture::startLevel(int n, const std::function<void(cw::EpisodeStatics&)>& prepare) {
    host->unload();
    auto doc = rt::ClassSpace::shared().createAs<cw::EpisodeDocument>("Kinouting");
    ASSERT_TRUE(doc);
    doc->statics() = cw::EpisodeStatics(doc->settings());
    doc->name = "Kinouting";
    host->episode = doc;
    episode_ = "Kinouting"; // the walkthroughs' folder
    host->addChild(doc);
    doc->setPortal("GP");
    doc->Main();
    host->GameState = "play";
    if (prepare) prepare(doc->statics()); // after the title screen, as a player's earlier levels leave them
    // Set after prepare, so the level asked for wins over whatever prepare wrote there.
    statics().currentLevel = n;
    doc->startGame();
    ASSERT_TRUE(running()) << "level " << n << " did not start";
}

cw::LevelBase* OutingFixture::running() const {
    if (!host || !host->episode || !host->episode->container) return nullptr;
    return host->episode->container->step.get();
}

// Throws instead of returning null, also when no level runs at all, because the cast of a null
// pointer is null.
cw::LevelKit& OutingFixture::kit() const {
    auto* k = dynamic_cast<cw::LevelKit*>(running());
    if (!k) throw std::runtime_error("no kit level is running");
    return *k;
}

// The condition is tested before each tick, so one that already holds costs no frame. With
// maxFrames 3 it is tested after 0, 1, 2 and 3 ticks.
bool OutingFixture::tickUntil(const std::function<bool()>& until, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (until()) return true;
        tick();
    }
    if (until()) return true;
    ADD_FAILURE() << "the awaited state did not come within " << maxFrames << " frames";
    return false;
}

bool OutingFixture::open(const std::string& asker, const std::string& wish) const {
    const cw::Asker* a = kit().findAsker(asker);
    return a && a->nextAction() == wish && a->open() && !a->servedAlready();
}

bool OutingFixture::until(const std::string& asker, const std::string& wish, int maxFrames) {
    // The running() check comes first because open() goes through kit(), which throws without a
    // level.
    const bool came = tickUntil([&] { return running() && open(asker, wish); }, maxFrames);
    if (!came) ADD_FAILURE() << "no open wish " << asker << " " << wish;
    return came;
}

rt::DisplayObject* OutingFixture::find(const std::string& path) const {
    auto* l = running();
    return l ? l->find(path) : nullptr;
}

std::string OutingFixture::label(const std::string& path) const {
    auto* object = find(path);
    auto* clip = object ? object->asMovieClip() : nullptr;
    // The marker text matches no real label and names the path in the failure message.
    return clip ? clip->currentLabel() : std::string("<no clip " + path + ">");
}

int OutingFixture::frame(const std::string& path) const {
    auto* object = find(path);
    auto* clip = object ? object->asMovieClip() : nullptr;
    return clip ? clip->currentFrame() : -1;
}

void OutingFixture::tap(const std::string& path) {
    ASSERT_TRUE(running());
    // The level's path loses its leading "stage." before the instance's path is appended:
    // "stage.a.b" with "btnStart" gives "a.b.btnStart".
    EpisodeFixture::tap(running()->path().substr(std::string("stage.").size()) + "." + path);
    tick();
}

void OutingFixture::tapOver(const std::string& path) {
    auto* object = find(path);
    ASSERT_TRUE(object) << path << " is not in the level";
    const rt::Point p = object->getBounds(nullptr).center();
    tapAt(p.x, p.y);
}

// Press and release fall in the same frame, and the tick after them counts in any frame sum a test
// makes.
void OutingFixture::tapAt(double x, double y) {
    rt::Stage::current().pointerDown(x, y);
    rt::Stage::current().pointerUp(x, y);
    tick();
}

void OutingFixture::level1UpToWantNuvi() {
    ASSERT_TRUE(walk("level1", [&] { return open("M", "wantNuvi"); }));
}

void OutingFixture::level1ToPopup() {
    ASSERT_TRUE(walk("level1", [&] { return label("levelUp") == "end"; }));
}

} // namespace kotest
