#include "EpisodeFixture.hpp"

#include "app/autoplay/LevelView.hpp"
#include "app/autoplay/SkillGames.hpp"
#include "episode/LevelContainer.hpp"
#include "episode/kit/LevelKit.hpp"
#include "runtime/ClassSpace.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/Stage.hpp"
#include "runtime/library/Symbol.hpp"
#include "runtime/services/ModuleApi.hpp"
#include "runtime/services/NativeApp.hpp"

#include <cxxabi.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <typeinfo>

namespace cwtest {

namespace {

// Alpha multiplies down the tree, and a branch is left out with all its children once the product
// falls below 0.05: a child at 0.2 in a parent at 0.2 comes to 0.04 and is skipped. A clip adds
// its box and emoji only if its look paints and has a shape, an emoji or picture frames.
void addDrawn(const rt::DisplayObject& o, double alpha, Drawn& out) {
    if (!o.visible) return;
    alpha *= o.alpha;
    if (alpha < 0.05) return;
    if (const rt::MovieClip* c = const_cast<rt::DisplayObject&>(o).asMovieClip())
        if (const rt::Look* l = c->look();
            l && l->paint &&
            (l->shape != rt::ShapeKind::None || !l->emoji.empty() || !l->pngFrames.empty())) {
            out.box = out.box.united(o.concatenatedMatrix().apply(l->box));
            out.emoji += l->emoji;
        }
    if (const auto* k = o.asContainer())
        for (const auto& child : k->children())
            addDrawn(*child, alpha, out);
}

} // namespace

// Starts at alpha 1, so the object's own visibility and alpha count but those of its parents do
// not.
Drawn drawnBy(const rt::DisplayObject& o) {
    Drawn out;
    addDrawn(o, 1, out);
    return out;
}

// The outcome is remembered by episode, a failed load too: asking again with the same levels
// returns false without a second report. Asking with the other levels is a test failure, and the
// first registration stays in place.
bool loadEpisodeModule(const std::string& episode, rt::Levels levels) {
    struct Loaded {
        bool ok;
        rt::Levels levels;
    };
    static std::map<std::string, Loaded> loaded;
    if (auto it = loaded.find(episode); it != loaded.end()) {
        // A module registers once per process, so its container builds the levels of that registration.
        if (it->second.levels == levels) return it->second.ok;
        ADD_FAILURE() << episode << " is registered with the other levels: a test program plays either the "
                      << "real levels or the stand-ins";
        return false;
    }
    const std::string file = std::string(CW_MODULE_DIR) + "/" + episode + rt::MODULE_EXTENSION;
    // The handle is not closed, because the class factories that the module registers run code
    // inside it for the rest of the process.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        ADD_FAILURE() << "cannot open " << file << ": " << dlerror();
        return (loaded[episode] = {false, levels}).ok;
    }
    auto registerModule = reinterpret_cast<rt::RegisterModuleFn>(dlsym(handle, rt::REGISTER_MODULE_SYMBOL));
    const bool ok = registerModule && registerModule(CW_SOURCE_DIR "/assets", levels);
    if (!ok) ADD_FAILURE() << episode << " did not register";
    return (loaded[episode] = {ok, levels}).ok;
}

void FakeHost::setOutGoingLinks() {
    ++linkCalls;
    if (episode && episode->hasOutGoingLinks()) episode->setOutGoingLinks();
}

void FakeHost::backBtn_Press() {
    ++backPresses;
    unload();
}

void FakeHost::callPause() {
    ++pauseCalls;
    if (episode) episode->pauseGame();
}

// Does nothing without an episode, so a back press followed by TearDown unloads only once. The
// document is reset while it is still a child of the host, then removed.
void FakeHost::unload() {
    if (!episode) return;
    // Keeps the document alive to the end of this method, even when the member and the display
    // list let go of it.
    auto held = episode;
    if (held->parent() == this) {
        held->clearGraphics();
        held->resetAll();
        removeChild(held.get());
    }
    episode.reset();
    GameState = "menu";
}

// The stage and the app's listeners are cleared before the host registers its own. From here on
// each reported problem fails the running test, until TearDown puts the previous handler back.
void EpisodeFixture::SetUp() {
    rt::Stage::reset();
    rt::NativeApp::shared().reset();
    recorders = rt::installHeadlessServices();
    previousHandler_ = rt::setProblemHandler([](const std::string& m) { ADD_FAILURE() << "problem: " << m; });
    host = std::make_shared<FakeHost>();
    host->name = "host";
    rt::Stage::current().addChild(host);
    // The host's relays come first, as the real host registers them at start-up.
    std::weak_ptr<FakeHost> weakHost = host;
    // The listeners hold the host weakly, so they neither keep it alive after a test nor reach it
    // once it is gone.
    rt::NativeApp::shared().addEventListener(rt::EventType::DEACTIVATE, [weakHost](rt::Event&) {
        if (auto h = weakHost.lock()) h->callPause();
    });
    rt::NativeApp::shared().addEventListener(rt::EventType::KEY_DOWN, [weakHost](rt::Event& e) {
        auto* key = dynamic_cast<rt::KeyboardEvent*>(&e);
        auto h = weakHost.lock();
        // With no episode loaded the back key passes through with its default action intact.
        if (!h || !key || key->keyCode != rt::Keys::BACK || !h->episode) return;
        key->preventDefault();
        h->backBtn_Press();
    });
}

// The episode is unloaded while the problem handler is still the test's, so a problem during
// teardown also fails the test. The serve watcher captures this fixture and must be dropped before
// the fixture goes.
void EpisodeFixture::TearDown() {
    if (host) {
        host->unload();
        if (host->parent()) host->parent()->removeChild(host.get());
    }
    host.reset();
    cw::LevelKit::watchServes({});
    rt::NativeApp::shared().reset();
    rt::setProblemHandler(previousHandler_);
}

// An earlier episode is unloaded before the new document is made. The statics belong to the module
// and outlast a document, so without freshStatics the new one carries on with what the last one
// left. beforeMain sees the statics after that reset and before Main() reads them.
cw::EpisodeDocument& EpisodeFixture::start(const std::string& episode, bool freshStatics,
                                           const std::function<void(cw::EpisodeStatics&)>& beforeMain) {
    episode_ = episode;
    EXPECT_TRUE(loadEpisodeModule(episode, levels));
    host->unload();
    auto doc = rt::ClassSpace::shared().createAs<cw::EpisodeDocument>(episode);
    if (!doc) {
        ADD_FAILURE() << episode << " is not an episode document";
        throw std::runtime_error("no episode");
    }
    if (freshStatics) {
        doc->statics() = cw::EpisodeStatics(doc->settings());
        doc->settings().flags.clearAll(); // the module keeps its flags beside its statics
    }
    if (beforeMain) beforeMain(doc->statics());
    doc->name = episode;
    host->episode = doc;
    host->addChild(doc);
    doc->setPortal("GP");
    if (doc->hasOutGoingLinks()) host->setOutGoingLinks();
    doc->Main();
    host->GameState = "play";
    return *doc;
}

// Gives the lowest id that is playing, or -1 when none is.
int EpisodeFixture::playingMusic() const {
    for (int id = 0; id < static_cast<int>(sound().musics.size()); ++id)
        if (sound().musicPlaying(id)) return id;
    return -1;
}

void EpisodeFixture::ticks(int n) {
    for (int i = 0; i < n; ++i)
        rt::Stage::current().tick();
}

// Returns the walkthrough for the running level, parsing the file only when its name or the level
// object differs from last time. The fixture owns the result, and the next reload destroys it.
const app::autoplay::Walkthrough* EpisodeFixture::walkthrough(const std::string& file) {
    namespace ap = app::autoplay;
    const std::shared_ptr<cw::LevelBase> running = doc().container ? doc().container->step : nullptr;
    if (!running) {
        ADD_FAILURE() << "no level runs to walk " << file;
        return nullptr;
    }
    static const bool strategies = (ap::registerSkillGames(), true); // the skill games the walkthroughs name
    (void)strategies;
    if (file != walkFile_ || walkedLevel_.lock() != running) {
        std::string folder = episode_;
        for (char& c : folder)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::string path = ap::defaultDir() + "/" + folder + "/" + file;
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        ap::ParsedWalkthrough parsed = ap::parseWalkthrough(text.str(), path);
        if (!in || !parsed.error.empty()) {
            ADD_FAILURE() << "cannot read " << path << ": " << parsed.error;
            return nullptr;
        }
        // The runner is built on the walkthrough object, so it goes before that object is
        // replaced.
        runner_.reset();
        walkthrough_ = std::make_unique<ap::Walkthrough>(std::move(parsed.walkthrough));
        runner_ = std::make_unique<ap::LevelRunner>(*walkthrough_, ap::LevelRunner::Limits{});
        walkFile_ = file;
        walkedLevel_ = running;
        wishesServed_.clear();
        servePoints_.clear();
        // -1 means that no serve is waiting for its points.
        scoreAtOpenServe_ = -1;
        // The watcher is told before the points are added: a serve's points are known at the next scoring.
        cw::LevelKit::watchServes(
            [this](const cw::LevelKit& kit, const cw::Asker* asker, const std::string& wish) {
                // Settles the serve before this one: opened at a score of 100 and followed by a
                // scoring call at 150, it gets 50. An open serve has already pushed its 0, so
                // back() exists.
                if (scoreAtOpenServe_ >= 0) servePoints_.back() = kit.gameScore() - scoreAtOpenServe_;
                scoreAtOpenServe_ = -1;
                if (!asker) return; // a level's own scoring, of no wish
                // timesServed() compares this whole text, so a wish is asked for as the asker's
                // suffix, a space and the wish.
                wishesServed_.push_back(asker->row().suffix + " " + wish);
                servePoints_.push_back(0);
                scoreAtOpenServe_ = kit.gameScore();
            });
    }
    return walkthrough_.get();
}

// Counts from the entries still left: a second call with 3 in the same level and file drops three
// more. A count past the end leaves an empty walkthrough.
const app::autoplay::Walkthrough* EpisodeFixture::walkFrom(const std::string& file, std::size_t first) {
    namespace ap = app::autoplay;
    if (!walkthrough(file)) return nullptr;
    runner_.reset();
    auto& entries = walkthrough_->entries;
    entries.erase(entries.begin(),
                  entries.begin() + static_cast<std::ptrdiff_t>(std::min(first, entries.size())));
    runner_ = std::make_unique<ap::LevelRunner>(*walkthrough_, ap::LevelRunner::Limits{});
    return walkthrough_.get();
}

// The condition is tested before each frame and ahead of the runner's failure, so a walk that has
// already reached its goal passes without a tick.
bool EpisodeFixture::walk(const std::string& file, const std::function<bool()>& until, int max) {
    namespace ap = app::autoplay;
    if (!walkthrough(file)) return false;
    for (int i = 0; i < max; ++i) {
        if (until()) return true;
        if (const ap::LevelView view = ap::LevelView::running()) runner_->gap(view);
        if (runner_->failed()) {
            ADD_FAILURE() << runner_->failure();
            return false;
        }
        ticks(1);
    }
    // The last tick may have met the condition after the loop's final test.
    if (until()) return true;
    ADD_FAILURE() << "walked " << max << " frames, waiting on " << runner_->waitingOn();
    return false;
}

// The latest serve still holds its placeholder 0, so the copy gets the points scored up to now. If
// the level is gone, the 0 stays.
std::vector<int> EpisodeFixture::pointsPerServe() const {
    std::vector<int> points = servePoints_;
    const auto level = walkedLevel_.lock();
    if (const auto* kit = dynamic_cast<const cw::LevelKit*>(level.get()); kit && scoreAtOpenServe_ >= 0)
        points.back() = kit->gameScore() - scoreAtOpenServe_;
    return points;
}

int EpisodeFixture::timesServed(const std::string& wish) const {
    return static_cast<int>(std::count(wishesServed_.begin(), wishesServed_.end(), wish));
}

// The count runs from when the walkthrough was loaded, so serves made before this call count
// towards `times`.
bool EpisodeFixture::walkPast(const std::string& file, const std::string& wish, int times, int max) {
    const auto enough = [&] { return timesServed(wish) >= times; };
    const bool served = walk(file, enough, max);
    if (!served) ADD_FAILURE() << "walking past " << wish;
    return served;
}

// Gives 0 once another level has taken the place of the walked one.
std::size_t EpisodeFixture::entriesWalked() const {
    const bool same = runner_ && doc().container && walkedLevel_.lock() == doc().container->step;
    return same ? runner_->entriesDone() : 0;
}

rt::DisplayObject* EpisodeFixture::onStage(const std::string& path) const {
    return rt::Stage::current().find(path);
}

// Presses and releases at the centre of the object's bounds, with no frame between. The object
// itself must be what is hit there, so one covered by another fails. The asserts leave only this
// method, and the calling test runs on.
void EpisodeFixture::tap(const std::string& path) {
    rt::DisplayObject* object = onStage(path);
    ASSERT_TRUE(object) << path << " is not on the stage";
    const rt::Point p = object->getBounds(nullptr).center();
    ASSERT_EQ(rt::Stage::current().hitTarget(p.x, p.y), object)
        << "a tap at " << path << " hits something else";
    rt::Stage::current().pointerDown(p.x, p.y);
    rt::Stage::current().pointerUp(p.x, p.y);
}

std::vector<std::string> EpisodeFixture::childNames() const {
    std::vector<std::string> names;
    for (const auto& child : doc().children())
        names.push_back(child->name);
    return names;
}

// The reference is to the module's own flag, so a test can set it as well as read it.
bool& EpisodeFixture::flag(const std::string& name) const {
    bool* flag = flags().find(name);
    if (!flag) throw std::runtime_error(doc().settings().name + " has no flag named " + name);
    return *flag;
}

std::string EpisodeFixture::levelClass() const {
    if (!doc().container || !doc().container->step) return "";
    const cw::LevelBase& level = *doc().container->step;
    // A stand-in stands for the level class of its number.
    if (auto* standIn = dynamic_cast<const cw::StandIn*>(&level))
        if (const cw::LevelEntry* entry = row().level(standIn->number)) return entry->className;
    int status = 0;
    // The demangled text is allocated for the caller, hence the free below. On failure it is null,
    // which free accepts, and the raw type name is used.
    char* demangled = abi::__cxa_demangle(typeid(level).name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? demangled : typeid(level).name();
    std::free(demangled);
    // The class's own name, without the episode's namespace.
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
    return name;
}

cw::StandIn& EpisodeFixture::standIn() const {
    auto* level = doc().container ? doc().container->step.get() : nullptr;
    auto* standIn = dynamic_cast<cw::StandIn*>(level);
    if (!standIn) throw std::runtime_error("no stand-in level is running");
    return *standIn;
}

} // namespace cwtest
