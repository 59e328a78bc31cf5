// The splash, the thumbnail menu and the loading, reuse and unloading of episode modules, with the
// stand-in modules of tests/module.

#include "HostFixture.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/services/EpisodeApi.hpp"
#include "shell/ModuleLoader.hpp"

#include <algorithm>
#include <vector>

namespace {

// Drives the host through taps and frame ticks and checks what it shows, which module it loads and
// what the episode was told. A tap on a thumbnail starts the load: a class already registered is
// shown within the tap, while one read from a file arrives with the next tick. The back button or
// back key then unloads it and brings the menu back. Registered classes and the count of opened
// files belong to the whole process, so the tests measure changes in them and work whichever test
// ran before.
class MenuLoad : public HostFixture {
protected:
    // Loads `episode` through its thumbnail.
    void visit(const std::string& episode) {
        // The tick covers both ways of loading: a reused class is up after the tap, a file load
        // only after the tick.
        tap("btn_Games." + episode);
        ticks(1);
        // ASSERT_EQ returns without a value, so a helper that uses it has to return void.
        ASSERT_EQ(host->GameState, "play") << episode << " did not load";
    }
    std::vector<std::string> lastStatus(std::size_t n) {
        const auto& h = host->statusHistory();
        // The cap keeps the start iterator inside the history: with one entry and n = 2 the result
        // is that one entry.
        return {h.end() - static_cast<std::ptrdiff_t>(std::min(n, h.size())), h.end()};
    }
    // Counts only direct children of the host, told apart by interface, so a second episode left
    // on stage is seen whatever its name.
    int episodesShown() {
        return static_cast<int>(std::count_if(host->children().begin(), host->children().end(), [](auto& c) {
            return dynamic_cast<rt::EpisodeApi*>(c.get()) != nullptr;
        }));
    }
};

TEST_F(MenuLoad, StartButtonActsOnlyFromFrame150) {
    start();
    ticks(159);
    auto& barDisplay = host->mc("bar.bar");
    // The bar's clip runs ten frames behind the ticks: 159 ticks put it on 149, and the one below
    // on 150.
    EXPECT_EQ(barDisplay.currentFrame(), 149);
    tap("bar.bar.start1"); // where the start button will be
    EXPECT_EQ(status(), "-1");
    EXPECT_TRUE(hosts("mc2"));

    ticks(1);
    EXPECT_EQ(barDisplay.currentFrame(), 150);
    tap("bar.bar.start2");
    EXPECT_FALSE(hosts("mc2"));
    EXPECT_FALSE(hosts("bar"));
    // The menu answers at once.
    tap("btn_Games.Kinmuddle");
    EXPECT_EQ(lastStatus(2), (std::vector<std::string>{"5", "Kinmuddle.so"}));
}

TEST_F(MenuLoad, TapsAreDispatchedByInstanceName) {
    start();
    passSplash();
    tapAt(300, 462); // the host's own background
    EXPECT_EQ(status(), "-1");

    tap("btn_Games.Cradlewee1");
    // One tap writes two entries, the number first and then the file name, so both are read from
    // the end of the history.
    EXPECT_EQ(lastStatus(2), (std::vector<std::string>{"3", "Cradlewee1.so"}));
    EXPECT_TRUE(host->isLoaded);
    ticks(1);
    EXPECT_EQ(host->GameState, "play");
    EXPECT_EQ(host->loaderClass, "Cradlewee1");
    EXPECT_FALSE(hosts("btn_Games"));
    // The back button stays above the episode.
    EXPECT_EQ(host->getChildAt(host->numChildren() - 1)->name, "btn_back");
    // With n children the back button sits at n - 1 and the episode directly under it at n - 2.
    EXPECT_EQ(host->getChildIndex(host->loadedObject.get()), host->numChildren() - 2);
    tap("btn_back");
    EXPECT_EQ(host->GameState, "menu");
}

TEST_F(MenuLoad, ModuleIsReadOnceAcrossVisits) {
    start();
    passSplash();
    // Both values are taken before the tap, since the tap itself may change them. An earlier test
    // in the same run may have loaded the module already.
    const bool fresh = !rt::ClassSpace::shared().has("Cradlewee1");
    const int opened = shell::ModuleLoader::filesOpened();
    tap("btn_Games.Cradlewee1");
    if (fresh) {
        EXPECT_FALSE(host->loadedObject) << "a load from a file finishes in a later gap";
    }
    ticks(1);
    EXPECT_EQ(shell::ModuleLoader::filesOpened(), opened + (fresh ? 1 : 0));
    // Holding this pointer keeps the first episode readable after the host lets go of it, and
    // keeps its address from being reused, so the later comparison with the second object means
    // something.
    const rt::DisplayObjectPtr first = host->loadedObject;
    ASSERT_TRUE(first);
    const std::string registrations = episodeText("registrations");
    const int visits = std::stoi(episodeText("visits"));
    // The log runs on across visits, so only the part from the last setPortal belongs to this one.
    EXPECT_EQ(episodeText("callLog").substr(episodeText("callLog").rfind("setPortal")), "setPortal(GP),Main");

    tap("btn_back");
    EXPECT_FALSE(host->loadedObject);
    EXPECT_FALSE(host->isLoaded);
    const std::string& calls = first->asContainer()->tf("callLog").text;
    EXPECT_EQ(calls.substr(calls.rfind("Main")), "Main,clearGraphics,resetAll");
    // The menu comes back on top, the back button just below it.
    EXPECT_EQ(host->getChildAt(host->numChildren() - 1)->name, "btn_Games");

    tap("btn_Games.Cradlewee1");
    // The class is reused within the tap: a new episode object, no file read, the module's statics kept.
    ASSERT_TRUE(host->loadedObject);
    EXPECT_NE(host->loadedObject, first);
    EXPECT_EQ(host->GameState, "play");
    EXPECT_EQ(shell::ModuleLoader::filesOpened(), opened + (fresh ? 1 : 0));
    EXPECT_EQ(episodeText("registrations"), registrations);
    EXPECT_EQ(episodeText("visits"), std::to_string(visits + 1));
    // The new object's log still holds the resetAll of the previous unload, which shows that the
    // log outlives the episode object.
    EXPECT_NE(episodeText("callLog").find("resetAll,setPortal(GP),Main"), std::string::npos);
    EXPECT_EQ(episodesShown(), 1);
}

TEST_F(MenuLoad, EpisodesWithOutgoingLinksGetThemBetweenPortalAndMain) {
    start();
    passSplash();
    visit("Cookaroo");
    const std::string log = episodeText("callLog");
    EXPECT_EQ(log.substr(log.rfind("setPortal")), "setPortal(GP),setOutGoingLinks,Main");
}

TEST_F(MenuLoad, FailedLoadLeavesTheMenuUsable) {
    start();
    passSplash();
    for (const char* missing : {"Gigglehour", "Kinfold"}) { // no file; a file without registration
        tap(std::string("btn_Games.") + missing);
        // Capture starts after the tap because the message is due in the tick. It has to be
        // collected before the next round, as GoogleTest allows one stderr capture at a time.
        testing::internal::CaptureStderr();
        ticks(1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("Cannot load the specified file."), std::string::npos) << missing;
        EXPECT_EQ(status(), "load failed") << missing;
        EXPECT_FALSE(host->isLoaded) << missing;
        EXPECT_EQ(host->GameState, "menu");
        EXPECT_TRUE(hosts("btn_Games"));
        // A further tick shows that the failed load is not taken up again later.
        ticks(1);
        EXPECT_EQ(host->GameState, "menu");
    }
    visit("Cradlewee1");
}

TEST_F(MenuLoad, TapsDuringALoadStartNothing) {
    start();
    passSplash();
    // A registered class would be shown within the first tap, leaving no load in progress for the
    // other taps to meet.
    if (rt::ClassSpace::shared().has("Cradlewee1"))
        GTEST_SKIP() << "needs a run where the module is not loaded yet";
    tap("btn_Games.Cradlewee1");
    tap("btn_Games.Cradlewee1");
    tap("btn_Games.Cookaroo");
    EXPECT_EQ(host->classname, "Cradlewee1");
    ticks(1);
    EXPECT_EQ(host->loaderClass, "Cradlewee1");
    EXPECT_EQ(episodesShown(), 1);
    // Gives a load wrongly queued by the second or third tap time to appear.
    ticks(3);
    EXPECT_EQ(episodesShown(), 1);
}

TEST_F(MenuLoad, ListedNameInsideTheEpisodeStartsNothing) {
    start();
    passSplash();
    visit("Cradlewee1");
    const rt::DisplayObjectPtr shown = host->loadedObject;
    tapOn(shown->asContainer()->find("Gigglehour"), "the episode's Gigglehour");
    EXPECT_EQ(host->classname, "Cradlewee1");
    ticks(2);
    EXPECT_EQ(host->loadedObject, shown);
    EXPECT_EQ(host->GameState, "play");
    // The status proves that the tap did reach the host's handling of listed names, so the
    // unchanged episode is not due to a missed tap.
    EXPECT_EQ(status(), "Gigglehour.so");
}

TEST_F(MenuLoad, BackKeyAndDeactivationReachTheEpisode) {
    start();
    passSplash();
    visit("Cradlewee1");
    const rt::DisplayObjectPtr shown = host->loadedObject;
    rt::NativeApp::shared().deliverDeactivate();
    rt::NativeApp::shared().deliverActivate(); // leaves the episode paused
    const std::string log = shown->asContainer()->tf("callLog").text;
    // Nothing follows pauseGame, so the activation sent no call to the episode.
    EXPECT_EQ(log.substr(log.rfind("Main")), "Main,pauseGame");

    // With an episode up, the key acts as the back button: it returns to the menu and requests no
    // exit.
    backKey();
    EXPECT_FALSE(rt::NativeApp::shared().exitRequested());
    EXPECT_EQ(host->GameState, "menu");
    EXPECT_FALSE(host->exitScreen);
    EXPECT_TRUE(hosts("btn_Games"));
    EXPECT_EQ(shown->parent(), nullptr);
}

TEST_F(MenuLoad, LoaderTakesBareFileNamesOnly) {
    auto loader = std::make_shared<shell::ModuleLoader>(CW_TEST_MODULE_DIR, "", rt::Levels::Real);
    std::vector<std::string> events;
    for (const char* type :
         {shell::LoaderEvent::COMPLETE, shell::LoaderEvent::IO_ERROR, shell::LoaderEvent::SECURITY_ERROR})
        loader->addEventListener(type, [&events, type](rt::Event&) { events.push_back(type); });
    for (const char* file : {"../test-modules/Cradlewee1.so", "sub/Cradlewee1.so", "..", ""}) {
        events.clear();
        // Even a refused name is accepted as a load, and the refusal comes as an event. That this
        // holds on each round shows that delivering the event frees the loader for the next one.
        EXPECT_TRUE(loader->load(file));
        EXPECT_FALSE(loader->load("Cradlewee1.so")) << "one load at a time";
        EXPECT_TRUE(events.empty()) << "nothing happens inside the call";
        shell::ModuleLoader::deliverPending();
        // Exactly one event: the second call, turned away while the first was pending, leaves none
        // of its own.
        EXPECT_EQ(events, std::vector<std::string>{shell::LoaderEvent::SECURITY_ERROR}) << file;
    }
}

} // namespace
