/*
 * Drives the process-wide rt::NativeApp by hand, delivering key, activation and orientation events
 * and checking what listeners hear and what follows. Listeners run before the default action and
 * can cancel it, so the back key's exit or a rotation takes effect only when none has called
 * preventDefault. The app object is shared, so the fixture resets it around each test.
 */
#include "runtime/services/NativeApp.hpp"
#include "runtime/Event.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class NativeAppTest : public ::testing::Test {
protected:
    void SetUp() override { app.reset(); }
    // Some listeners capture a test's local vector by reference; one left registered would write
    // to a dead object at the next event.
    void TearDown() override { app.reset(); }
    rt::NativeApp& app = rt::NativeApp::shared();
};

TEST_F(NativeAppTest, BackKeyExitsUnlessAListenerPreventsIt) {
    app.deliverKey(rt::Keys::ESCAPE); // not the back key: no default
    EXPECT_FALSE(app.exitRequested());
    app.deliverKey(rt::Keys::BACK);
    EXPECT_TRUE(app.exitRequested());
    EXPECT_EQ(app.exitCode(), 0);

    // Without this the exit requested above would still stand and the last check would fail.
    app.reset();
    app.addEventListener(rt::EventType::KEY_DOWN, [](rt::Event& e) { e.preventDefault(); });
    app.deliverKey(rt::Keys::BACK);
    EXPECT_FALSE(app.exitRequested());
}

// The host registers first and must hear the key first; a later listener still runs and can still
// cancel the exit.
TEST_F(NativeAppTest, KeyListenersRunInRegistrationOrder) {
    std::vector<std::string> heard;
    app.addEventListener(rt::EventType::KEY_DOWN, [&](rt::Event& e) {
        heard.push_back("host " + std::to_string(static_cast<rt::KeyboardEvent&>(e).keyCode));
    });
    app.addEventListener(rt::EventType::KEY_DOWN, [&](rt::Event& e) {
        heard.push_back(e.isDefaultPrevented() ? "episode after prevent" : "episode");
        e.preventDefault();
    });
    app.deliverKey(rt::Keys::BACK);
    EXPECT_EQ(heard, (std::vector<std::string>{"host " + std::to_string(rt::Keys::BACK), "episode"}));
    EXPECT_FALSE(app.exitRequested());
}

TEST_F(NativeAppTest, ActivateAndDeactivateReachTheirListeners) {
    std::vector<std::string> heard;
    // Registered as activate, then deactivate, but delivered the other way round, so the expected
    // list can only come from the order of delivery.
    for (const char* type : {rt::EventType::ACTIVATE, rt::EventType::DEACTIVATE})
        app.addEventListener(type, [&](rt::Event& e) { heard.push_back(e.type()); });
    app.deliverDeactivate();
    app.deliverActivate();
    EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST_F(NativeAppTest, OrientationChangeCanBeCancelled) {
    app.addEventListener(rt::EventType::ORIENTATION_CHANGING, [](rt::Event& e) {
        auto& o = static_cast<rt::OrientationEvent&>(e);
        if (o.afterOrientation == rt::Orientation::UPSIDE_DOWN) e.preventDefault();
    });
    EXPECT_TRUE(app.deliverOrientationChange(rt::Orientation::ROTATED_LEFT));
    EXPECT_FALSE(app.deliverOrientationChange(rt::Orientation::UPSIDE_DOWN));
    // The cancelled turn leaves the last accepted value in place.
    EXPECT_EQ(app.orientation, rt::Orientation::ROTATED_LEFT);
}

TEST_F(NativeAppTest, FirstExitRequestKeepsItsCode) {
    app.exit(3);
    // The second request must not overwrite the 3 already asked for.
    app.exit(0);
    EXPECT_TRUE(app.exitRequested());
    EXPECT_EQ(app.exitCode(), 3);
}

} // namespace
