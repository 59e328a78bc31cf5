#pragma once
// A started host on a fresh stage with the headless services, the test modules as its modules folder,
// and helpers that act as the front end does: gaps with platform deliveries, ticks, taps at the
// position of an instance, the back key.

#include "platform/headless/HeadlessServices.hpp"
#include "runtime/ClassSpace.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/Stage.hpp"
#include "runtime/TextField.hpp"
#include "runtime/services/NativeApp.hpp"
#include "shell/Host.hpp"
#include "shell/SWCClass.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Stage::reset();
        rt::NativeApp::shared().reset();
        recorders = rt::installHeadlessServices();
        previousHandler =
            rt::setProblemHandler([](const std::string& m) { ADD_FAILURE() << "problem: " << m; });
        ASSERT_TRUE(shell::registerHost(CW_SOURCE_DIR "/assets", rt::Levels::Real));
        shell::setModuleDir(CW_TEST_MODULE_DIR);
    }
    void TearDown() override {
        if (host && host->parent()) host->parent()->removeChild(host.get());
        host.reset();
        rt::NativeApp::shared().reset();
        rt::setProblemHandler(previousHandler);
    }

    // Builds the host in the gap before tick 1 and puts it on the stage, as the front end does.
    shell::SWCClass& start() {
        host = rt::ClassSpace::shared().createAs<shell::SWCClass>("SWCClass");
        EXPECT_TRUE(host);
        rt::Stage::current().addChild(host);
        return *host;
    }

    void gap() {
        shell::deliverModuleLoads();
        recorders.dialog->deliverPending();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            rt::Stage::current().tick();
            gap();
        }
    }
    // The splash's bar display reaches frame 150 in tick 160.
    void passSplash() {
        ticks(160);
        tap("bar.bar.start2");
    }

    // Presses and releases at the centre of the instance at `path` (dotted, from the host), after making
    // sure that a tap there really reaches it.
    void tap(const std::string& path) {
        rt::DisplayObject* object = host->find(path);
        ASSERT_TRUE(object) << path << " is not on the host";
        tapOn(object, path);
    }
    void tapOn(rt::DisplayObject* object, const std::string& what) {
        const rt::Point p = object->getBounds(nullptr).center();
        ASSERT_EQ(rt::Stage::current().hitTarget(p.x, p.y), object)
            << "a tap at " << what << " hits something else";
        tapAt(p.x, p.y);
    }
    void tapAt(double x, double y) {
        rt::Stage::current().pointerDown(x, y);
        rt::Stage::current().pointerUp(x, y);
    }
    void backKey() { rt::NativeApp::shared().deliverKey(rt::Keys::BACK); }

    std::string status() { return host->tf("gtext").text; }
    bool hosts(const std::string& name) { return host->getChildByName(name) != nullptr; }
    // A text field of the shown episode (the test modules show their call record in them).
    std::string episodeText(const std::string& field) {
        auto* episode = host->loadedObject ? host->loadedObject->asContainer() : nullptr;
        return episode ? episode->tf(field).text.get() : "";
    }

    rt::HeadlessServices recorders;
    std::shared_ptr<shell::SWCClass> host;

private:
    rt::ProblemHandler previousHandler;
};
