/*
 * Opens episode modules on demand and drives their screens on the shared stage. start() loads a
 * module, creates its document by name and puts it on the host; a test then builds clips with
 * make(), sends input with tap(), advances with ticks() and reads the sounds played from the
 * recorders. The stage and the app object are process-wide, so SetUp and TearDown both reset them,
 * while an opened module stays registered for the rest of the run.
 */
#include "ScreenFixture.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/Stage.hpp"
#include "runtime/services/ModuleApi.hpp"
#include "runtime/services/NativeApp.hpp"

#include <dlfcn.h>

#include <map>
#include <stdexcept>

namespace cwtest {

namespace {
// Failures are remembered like successes: a module that did not open is reported once, and later
// calls just return false.
bool loadModule(const std::string& episode) {
    static std::map<std::string, bool> loaded;
    if (auto it = loaded.find(episode); it != loaded.end()) return it->second;
    const std::string file = std::string(CW_MODULE_DIR) + "/" + episode + rt::MODULE_EXTENSION;
    // RTLD_NOW makes an unresolved symbol fail here instead of at its first call; RTLD_LOCAL keeps
    // the module's symbols out of the lookup for modules opened later.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        ADD_FAILURE() << "cannot open " << file << ": " << dlerror();
        return loaded[episode] = false;
    }
    auto registerModule = reinterpret_cast<rt::RegisterModuleFn>(dlsym(handle, rt::REGISTER_MODULE_SYMBOL));
    // Screens are tested around stand-in levels.
    return loaded[episode] = registerModule && registerModule(CW_SOURCE_DIR "/assets", rt::Levels::StandIns);
}
} // namespace

void TestHost::backBtn_Press() {
    ++backPresses;
    unload();
}

void TestHost::unload() {
    if (!episode) return;
    // If one of the calls below re-enters unload() and clears episode, this copy still keeps the
    // document alive.
    auto held = episode;
    if (held->parent() == this) {
        held->clearGraphics();
        held->resetAll();
        removeChild(held.get());
    }
    episode.reset();
}

void ScreenFixture::SetUp() {
    rt::Stage::reset();
    rt::NativeApp::shared().reset();
    recorders = rt::installHeadlessServices();
    previous_ = rt::setProblemHandler([](const std::string& m) { ADD_FAILURE() << "problem: " << m; });
    host = std::make_shared<TestHost>();
    host->name = "host";
    rt::Stage::current().addChild(host);
}

void ScreenFixture::TearDown() {
    // The episode goes first, while the problem handler is still installed, so a problem during
    // its clean-up fails the test too.
    host->unload();
    rt::Stage::current().removeChild(host.get());
    host.reset();
    rt::Stage::reset();
    rt::NativeApp::shared().reset();
    rt::setProblemHandler(previous_);
}

cw::EpisodeDocument& ScreenFixture::start(cw::EpisodeId id, bool main) {
    const std::string name(cw::episodeName(id));
    if (!loadModule(name)) throw std::runtime_error(name + " did not load");
    auto d = rt::ClassSpace::shared().createAs<cw::EpisodeDocument>(name);
    if (!d) throw std::runtime_error(name + " is not an episode document");
    // The statics belong to the module and outlive the document, so without this a mute flag set
    // by one test would reach the next.
    d->statics() = cw::EpisodeStatics(d->settings());
    d->settings().flags.clearAll();
    d->name = name;
    // Must be set before setOutGoingLinks() below, which does nothing on a host without an
    // episode.
    host->episode = d;
    host->addChild(d);
    d->setPortal("GP");
    if (d->hasOutGoingLinks()) host->setOutGoingLinks();
    if (main) {
        d->Main();
        host->GameState = "play";
    } else {
        // Main is skipped, but sound() and the volume helpers dereference this controller.
        d->statics().soundController =
            d->settings().makeSoundController(rt::ClassSpace::shared().libraryOf(name));
    }
    return *d;
}

// The episode's module must be registered first, normally by start(). A failed build throws, so
// the result is never null.
std::shared_ptr<rt::MovieClip> ScreenFixture::make(const std::string& name) const {
    auto clip = rt::ClassSpace::shared().createAs<rt::MovieClip>(name);
    if (!clip) throw std::runtime_error("cannot build " + name);
    return clip;
}

int ScreenFixture::plays(const std::string& sound) const {
    return static_cast<int>(recorders.sound->playCount(sound));
}

void ScreenFixture::ticks(int n) {
    for (int i = 0; i < n; ++i)
        rt::Stage::current().tick();
}

// Input goes in as stage coordinates, so the object must be on the stage and uncovered at its
// middle. Bounds of x 100 and width 40 give a press at x 120.
void ScreenFixture::tap(const rt::DisplayObject& object) {
    rt::Rect r = object.getBounds();
    const double x = r.x + r.width / 2, y = r.y + r.height / 2;
    auto& stage = rt::Stage::current();
    stage.pointerMove(x, y);
    stage.pointerDown(x, y);
    stage.pointerUp(x, y);
}

rt::DisplayObject& ScreenFixture::at(const std::string& path) const {
    rt::DisplayObject* found = rt::Stage::current().find(path);
    if (!found) throw std::runtime_error("nothing at " + path);
    return *found;
}

} // namespace cwtest
