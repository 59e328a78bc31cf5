#pragma once
// Runs the real episode modules with their real screens on a fresh stage and the headless recorders:
// a module is opened once per run from the build's modules folder; its document class is made by name
// and held by a small host that unloads it the way the real host does. Any problem the runtime reports
// fails the test.

#include "episode/EpisodeDocument.hpp"
#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/LevelContainer.hpp"
#include "episode/Screen.hpp"
#include "platform/headless/HeadlessServices.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/services/HostApi.hpp"
#include "screens/EpisodeId.hpp"
#include "sound/SoundController.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace cwtest {

class TestHost : public rt::MovieClip, public rt::HostApi {
public:
    std::shared_ptr<cw::EpisodeDocument> episode;
    int backPresses = 0;

    void showPopup() override {}
    void trackScreen(const std::string&) override {}
    void setOutGoingLinks() override {
        if (episode && episode->hasOutGoingLinks()) episode->setOutGoingLinks();
    }
    void backBtn_Press() override;
    void callPause() override {
        if (episode) episode->pauseGame();
    }
    void unload();
};

class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The episode's document on the host, with fresh statics, after the host's start-up calls (Main
    // shows the welcome); `main` false stops before Main, with only a sound controller made.
    cw::EpisodeDocument& start(cw::EpisodeId id, bool main = true);
    cw::EpisodeDocument& doc() const { return *host->episode; }
    cw::EpisodeStatics& statics() const { return doc().statics(); }
    cw::SoundController& sound() const { return *statics().soundController; }
    double musicVolume() const { return sound()._musicTransform.volume * 100; }
    double effectsVolume() const { return sound()._soundTransform.volume * 100; }
    // A class or symbol of the episode's module, built by name (its statics are the module's).
    std::shared_ptr<rt::MovieClip> make(const std::string& name) const;
    // How often the headless sound system was asked to play the library sound `sound`.
    int plays(const std::string& sound) const;

    void ticks(int n);
    // A press and release at the middle of the object's visible stage bounds.
    void tap(const rt::DisplayObject& object);
    // The object at the dotted path below the stage, or a test failure.
    rt::DisplayObject& at(const std::string& path) const;

    std::shared_ptr<TestHost> host;
    rt::HeadlessServices recorders;

private:
    rt::ProblemHandler previous_;
};

} // namespace cwtest
