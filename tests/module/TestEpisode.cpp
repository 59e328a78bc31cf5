// A stand-in episode: shows in its text fields every call the host made on it this run, how many
// episode objects were made and how often the module registered. The record is a static of the module,
// so it outlives each episode object and shows what a second visit finds.

#include "runtime/ClassSpace.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/TextField.hpp"
#include "runtime/library/LibraryLoader.hpp"
#include "runtime/services/EpisodeApi.hpp"
#include "runtime/services/HostApi.hpp"
#include "runtime/services/ModuleApi.hpp"

#include <string>

namespace {

struct ModuleRecord {
    int registrations = 0;
    int visits = 0;
    std::string calls;
};

ModuleRecord& record() {
    static ModuleRecord r;
    return r;
}

class TestEpisode : public rt::MovieClip, public rt::EpisodeApi {
public:
    TestEpisode() { ++record().visits; }

    void setPortal(const std::string& portal) override { log("setPortal(" + portal + ")"); }
    bool hasOutGoingLinks() const override { return true; }
    void setOutGoingLinks() override { log("setOutGoingLinks"); }
    // Reaching the host through the runtime's interface is what real episodes do.
    void Main() override { log(dynamic_cast<rt::HostApi*>(parent()) ? "Main" : "Main(no host)"); }
    void pauseGame() override { log("pauseGame"); }
    void unpauseGame() override { log("unpauseGame"); }
    void clearGraphics() override { log("clearGraphics"); }
    void resetAll() override { log("resetAll"); }

protected:
    void construct() override { show(); }

private:
    void log(const std::string& call) {
        std::string& calls = record().calls;
        calls += (calls.empty() ? "" : ",") + call;
        show();
    }
    void show() {
        tf("callLog").text = record().calls;
        tf("visits").text = std::to_string(record().visits);
        tf("registrations").text = std::to_string(record().registrations);
    }
};

} // namespace

CW_MODULE_EXPORT bool cw_register_module(const char*, rt::Levels) {
    rt::LibraryLoadResult loaded = rt::loadLibrary(CW_TEST_LIBRARY);
    if (!loaded.ok()) return false;
    ++record().registrations;
    rt::ClassSpace& space = rt::ClassSpace::shared();
    space.registerClass<TestEpisode>(CW_TEST_EPISODE, loaded.library);
    space.registerLibrary(loaded.library);
    return true;
}
