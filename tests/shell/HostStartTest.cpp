// Start-up and device set-up of the host, its life-cycle relays and its analytics views.

#include "HostFixture.hpp"

namespace {

using HostStart = HostFixture;

TEST_F(HostStart, SetsUpTheDeviceAndTheClipRectangle) {
    struct Case {
        int screenWidth, screenHeight;
        rt::Rect clip;
    };
    // The two rows lie on either side of the limit: 1920 wide is the last small screen, 1921 the
    // first large one.
    const Case cases[] = {{1920, 1080, {0, 0, 800, 480}}, {1921, 1080, {0, 0, 1440, 1080}}};
    for (const Case& c : cases) {
        // The resolution has to be in place before start(), since the clip rectangle is expected
        // as soon as the host is on the stage.
        rt::NativeApp::shared().screenWidth = c.screenWidth;
        rt::NativeApp::shared().screenHeight = c.screenHeight;
        start();
        EXPECT_EQ(host->scrollRect, c.clip) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(status(), "android");
        EXPECT_EQ(host->osType, "android");
        EXPECT_EQ(host->GameState, "menu");
        EXPECT_TRUE(rt::NativeApp::shared().keepAwake);
        // start() replaces the host pointer, but the stage would keep the previous host as a
        // child.
        rt::Stage::current().removeChild(host.get());
    }
}

TEST_F(HostStart, OrientationGuardOnlyOnArm) {
    rt::NativeApp& app = rt::NativeApp::shared();
    for (const char* cpu : {"ARM", "x86"}) {
        app.reset();
        app.cpu = cpu;
        start();
        // The guard applies only to a device that is already sideways, so the orientation is set
        // before any change is delivered.
        app.orientation = rt::Orientation::ROTATED_LEFT;
        const bool arm = std::string(cpu) == "ARM";
        // The result tells whether the change may go ahead: on ARM the two upright positions give
        // false and the other side gives true, while on x86 all three give true.
        EXPECT_EQ(app.deliverOrientationChange(rt::Orientation::DEFAULT), !arm) << cpu;
        EXPECT_TRUE(app.deliverOrientationChange(rt::Orientation::ROTATED_RIGHT)) << cpu;
        EXPECT_EQ(app.deliverOrientationChange(rt::Orientation::UPSIDE_DOWN), !arm) << cpu;
        // Activation registers the guard again; it still acts once.
        app.deliverActivate();
        // Starts from the other side this time, so both sideways positions are covered.
        app.orientation = rt::Orientation::ROTATED_RIGHT;
        EXPECT_EQ(app.deliverOrientationChange(rt::Orientation::DEFAULT), !arm) << cpu;
        rt::Stage::current().removeChild(host.get());
        host.reset();
    }
}

TEST_F(HostStart, ScreenViewsAreCountedWithAndWithoutTheService) {
    const std::string id = shell::trackingId();
    for (bool available : {true, false}) {
        recorders.analytics->clear();
        recorders.analytics->setAvailable(available);
        start();
        // start() has already sent the plain name, so the three popups add the suffixes 1 to 3 and
        // leave screenNumber at 3. The trackScreen() calls use another prefix and do not advance
        // it; without an argument the name ends in unknown.
        for (int i = 0; i < 3; ++i)
            host->showPopup();
        host->trackScreen();
        host->trackScreen("3");
        EXPECT_EQ(host->screenNumber, 3);
        std::vector<rt::HeadlessAnalytics::View> expected;
        if (available)
            for (const char* name : {"Glamworks", "Glamworks1", "Glamworks2", "Glamworks3",
                                     "CradleweeBabyGamesunknown", "CradleweeBabyGames3"})
                expected.emplace_back(id, name);
        // Without the service the expected list stays empty, yet screenNumber must still have
        // reached 3.
        EXPECT_EQ(recorders.analytics->views(), expected) << "available: " << available;
        // The host has to ask whether the service is available before it sends, not rely on the
        // call being ignored.
        EXPECT_EQ(recorders.analytics->callsWhileUnavailable(), 0);
        rt::Stage::current().removeChild(host.get());
    }
}

TEST_F(HostStart, TrackingIdIsASetting) {
    const std::string before = shell::trackingId();
    shell::setTrackingId("UA-12345-6");
    start();
    // Restored before the first ASSERT, which would leave the test on failure and let the changed
    // id reach later tests. The view was already recorded during start().
    shell::setTrackingId(before);
    ASSERT_EQ(recorders.analytics->views().size(), 1u);
    EXPECT_EQ(recorders.analytics->views()[0].first, "UA-12345-6");
}

// With no episode loaded, the life-cycle relays have nothing to pause or resume and must leave the
// menu state alone.
TEST_F(HostStart, DeactivationWithoutEpisodeDoesNothing) {
    start();
    rt::NativeApp::shared().deliverDeactivate();
    rt::NativeApp::shared().deliverActivate();
    EXPECT_EQ(host->GameState, "menu");
    EXPECT_FALSE(host->loadedObject);
}

} // namespace
