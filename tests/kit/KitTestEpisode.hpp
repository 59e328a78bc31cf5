#pragma once
// A small episode of its own for the kit's tests: a settings row, statics, a sound catalogue and a
// library with one synthetic level per form, run by the real episode document and level container on
// a fresh stage with the headless services. Taps go through the stage's pointer input at the stage
// positions of the instances, as a player's would.

#include "episode/EpisodeDocument.hpp"
#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/LevelBase.hpp"
#include "episode/LevelContainer.hpp"
#include "episode/kit/BubbleLevel.hpp"
#include "episode/kit/HintLevel.hpp"
#include "episode/kit/SingleWishLevel.hpp"
#include "platform/headless/HeadlessServices.hpp"
#include "runtime/ClassSpace.hpp"
#include "runtime/TextField.hpp"
#include "runtime/library/Symbol.hpp"
#include "sound/SoundController.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace kittest {

// Effect ids of the test catalogue.
namespace Fx {
inline constexpr int CLICK = 0, DROP = 1, WATCH = 2, TENSE = 3, SOB = 4, LAUGH = 5, MTENSE = 6, MSOB = 7,
                     LEVELUP = 8, SELECTION = 9, STAR = 10, MOUSEOVER = 11;
}

// One test episode per form: its row, its statics and its kit row.
struct TestEpisode {
    cw::EpisodeSettings settings;
    std::unique_ptr<cw::EpisodeStatics> statics;
    cw::KitSettings kit;
};
TestEpisode& bubbleEpisode();
TestEpisode& hintEpisode();
TestEpisode& lateHintEpisode(); // the hint form with a clock that counts down and can lose the level
TestEpisode& singleWishEpisode();

rt::LibraryPtr library();
void registerKitTestClasses();

cw::CueTable testCues();
cw::LevelConstants bubbleConstants();
cw::LevelConstants hintConstants();
cw::LevelConstants singleWishConstants();
cw::SingleWishRow singleWishRow();

class KitBubbleLevel : public cw::BubbleLevel<cw::LevelBase> {
public:
    KitBubbleLevel();
    explicit KitBubbleLevel(cw::LevelConstants constants);
    KitBubbleLevel(const cw::KitSettings& row, cw::LevelConstants constants);
    int firstWishes = 0;
    int openings = 0;
    std::function<void()> whenRungDue; // a test's own step where an asker's impatience rung comes next

    // Test access to the kit's protected hooks.
    using BubbleKit::bubbleOpened;
    // One frame of the kit's driver, as the level base's enter-frame hook runs it on the stage.
    void frame();

protected:
    void decideFirstAction() override;
    void wishOpened(cw::Asker& asker) override;
    void rungDue(cw::Asker&) override {
        if (whenRungDue) whenRungDue();
    }
};

// One wish for the level, named by its prefix: "h_milk" (the heroine at her first place: the bottle to
// the zone, her bubble hintH), then "m_hug" (the brother's, hintM: a tap on him, the last wish).
class KitSingleWishLevel : public cw::SingleWishLevel<cw::LevelBase> {
public:
    KitSingleWishLevel();
    int openedH = 0, openedM = 0, timingOuts = 0, ends = 0;

protected:
    void levelInit() override;
    void decideFirstAction() override;
    void wishOpened(cw::Asker& asker) override;
    void timingOut() override { ++timingOuts; }
    void levelEnded() override { ++ends; }
};

class KitHintLevel : public cw::HintLevel<cw::LevelBase> {
public:
    KitHintLevel();
    KitHintLevel(TestEpisode& episode, cw::LevelConstants constants);

protected:
    void levelSetInitState() override;
    void SetHand() override;
};

// The hint level under the late episode's row.
class KitLateHintLevel : public KitHintLevel {
public:
    KitLateHintLevel();
};

class KitFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The episode's document on the stage, Main run, the level started as the card's Start does.
    cw::EpisodeDocument& start(TestEpisode& episode);
    cw::EpisodeStatics& statics() const { return *episode_->statics; }
    cw::SoundController& sound() const { return *statics().soundController; }
    cw::LevelBase* levelBase() const;
    template <class T> T& level() const {
        auto* l = dynamic_cast<T*>(levelBase());
        if (!l) throw std::runtime_error("no level of that class is running");
        return *l;
    }
    // A level built on its own (not on the stage), for table tests.
    template <class T, class... Args> std::shared_ptr<T> build(Args&&... args) {
        auto clip = std::make_shared<T>(std::forward<Args>(args)...);
        rt::ClassSpace::shared().build(*clip, library()->symbol(symbolOf<T>()), library());
        return clip;
    }
    template <class T> static std::string symbolOf() {
        if constexpr (std::is_base_of_v<KitSingleWishLevel, T>) return "KitSingleWishLevel";
        return std::is_base_of_v<KitHintLevel, T> ? "KitHintLevel" : "KitBubbleLevel";
    }

    void ticks(int n);
    // Moves the pointer to the centre of the level's instance at `path`, presses and releases there.
    void tap(const std::string& path);
    // The same, and checks first that a tap there reaches that instance.
    void tapTarget(const std::string& path);
    rt::Point centreOf(const std::string& path) const;
    rt::MovieClip& clipOf(const std::string& path) const;

    rt::HeadlessServices services;
    std::shared_ptr<cw::EpisodeDocument> doc;

private:
    TestEpisode* episode_ = nullptr;
    std::function<void(const std::string&)> previousHandler_;
};

} // namespace kittest
