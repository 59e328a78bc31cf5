#pragma once
// Sound tests run on the recording headless sound system and the virtual clock: a play is a recorded
// entry, a channel advances 40 ms a tick. Problems reported by the code under test fail the test
// unless the test expects them.

#include "platform/headless/HeadlessServices.hpp"
#include "runtime/Clock.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/library/Symbol.hpp"
#include "sound/SoundRegistry.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Clock::shared().reset();
        headless = rt::installHeadlessServices();
        cw::SoundRegistry::shared().clear();
        previous = rt::setProblemHandler([this](const std::string& m) { problems.push_back(m); });
    }
    void TearDown() override {
        rt::setProblemHandler(previous);
        cw::SoundRegistry::shared().clear();
        if (!expectProblems) {
            EXPECT_TRUE(problems.empty()) << problems.front();
        }
    }

    // A library of one-second stand-ins under the given names, added to the run's registry.
    static std::shared_ptr<rt::Library> library(const std::vector<std::string>& names,
                                                double durationMs = 1000) {
        auto lib = std::make_shared<rt::Library>();
        lib->module = "test";
        for (const std::string& n : names) {
            rt::SoundDef d;
            d.name = n;
            d.durationMs = durationMs;
            lib->sounds[n] = d;
        }
        return lib;
    }
    static std::shared_ptr<const rt::SoundDef> def(const std::string& name, double durationMs = 1000) {
        auto d = std::make_shared<rt::SoundDef>();
        d->name = name;
        d->durationMs = durationMs;
        return d;
    }

    static void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            rt::Clock::shared().beginTick();
    }
    const std::deque<rt::HeadlessSound::Play>& plays() const { return headless.sound->plays(); }
    // Takes every free channel of the mixer with long loops of its own.
    std::vector<std::shared_ptr<rt::SoundChannel>> occupyAllChannels() {
        std::vector<std::shared_ptr<rt::SoundChannel>> held;
        rt::SoundDef filler;
        filler.name = "filler";
        while (auto c = headless.sound->play(filler, 0, 9999, {}))
            held.push_back(c);
        return held;
    }

    rt::HeadlessServices headless;
    std::vector<std::string> problems;
    bool expectProblems = false;

private:
    rt::ProblemHandler previous;
};
