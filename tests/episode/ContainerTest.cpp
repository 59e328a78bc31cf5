// The level container of each episode: which event kinds it forwards to the level's hooks, its
// teardown (listeners gone, clips stopped before anything is removed, a second teardown idle), the
// music volume it sets after a build, the level's timeline, and levels gone while a tween of theirs
// still runs.

#include "EpisodeCases.hpp"
#include "EpisodeFixture.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/Tween.hpp"
#include "tests/runtime/KeptState.hpp"

#include <optional>
#include <set>

namespace cwtest {
namespace {

// A level that records which hooks reach it.
class ProbeLevel : public cw::LevelBase {
public:
    using LevelBase::LevelBase;
    std::multiset<std::string> log;
    void onDown(rt::Event&) override { log.insert("down"); }
    void onUp(rt::Event&) override { log.insert("up"); }
    void onMove(rt::Event&) override { log.insert("move"); }
    void onOut(rt::Event&) override { log.insert("out"); }
    void onOver(rt::Event&) override { log.insert("over"); }
    void onRoll(rt::Event&) override { log.insert("roll"); }
    void onEnter(rt::Event&) override { log.insert("enter"); }
    void onClick15(rt::Event&) override { log.insert("click"); }
    // The kit's way to follow a tween: the handler runs only while the level lives.
    void follow(rt::Tween& tween, std::shared_ptr<bool> finished) {
        listenWhileAlive(tween, rt::EventType::MOTION_FINISH, [finished](rt::Event&) { *finished = true; });
    }
};

// The row and statics that the next probe is built with (the class space keeps one factory per name).
struct ProbeTarget {
    const cw::EpisodeSettings* row = nullptr;
    cw::EpisodeStatics* statics = nullptr;
};
ProbeTarget& probeTarget() {
    static ProbeTarget t;
    return t;
}

struct ForwardCase {
    std::string episode;
    std::set<std::string> hooks; // the hooks the container's forwarding reaches
    bool setsLevelVolume;        // music 80 (0 when muted) once the level is built
};
using H = std::set<std::string>;
const ForwardCase forwardCases[] = {
// Each listed episode's row, from its tests/<episode>/cases/LevelContainer.inc.
#include "cases/LevelContainer.inc"
};

class Container : public EpisodeFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // This episode's case.
    const ForwardCase& param() const { return caseFor(forwardCases, GetParam()); }
    void SetUp() override {
        EpisodeFixture::SetUp();
        start(param().episode);
        // The module stays registered for the program, as the host keeps it for a run; the probe goes.
        keptClassSpace_.emplace(rt::ClassSpace::shared());
        rt::ClassSpace::shared().registerClass("ProbeLevel", [] {
            return std::make_shared<ProbeLevel>(*probeTarget().row, *probeTarget().statics);
        });
        probeRow = row();
        probeRow.levels = {cw::LevelEntry{.number = 1, .className = "ProbeLevel"}};
        probeTarget() = {&probeRow, &statics()};
    }
    // A container of the episode's row whose level 1 is a probe, built and shown as a level start does.
    std::shared_ptr<cw::LevelContainer> buildProbe() {
        statics().currentLevel = 1;
        auto c = std::make_shared<cw::LevelContainer>(probeRow, statics(), rt::Levels::Real);
        c->init();
        doc().addChildAt(c, 0);
        return c;
    }
    ProbeLevel& probe(cw::LevelContainer& c) { return dynamic_cast<ProbeLevel&>(*c.step); }
    // Every event kind once, straight at the container, then one frame.
    void sendEveryKind(cw::LevelContainer& c) {
        for (const char* type : {rt::EventType::MOUSE_DOWN, rt::EventType::MOUSE_UP,
                                 rt::EventType::MOUSE_MOVE, rt::EventType::MOUSE_OUT,
                                 rt::EventType::MOUSE_OVER, rt::EventType::ROLL_OVER, rt::EventType::CLICK}) {
            rt::MouseEvent e(type, false, 10, 10, false);
            c.dispatchEvent(e);
        }
        ticks(1);
    }
    cw::EpisodeSettings probeRow;
    void TearDown() override {
        EpisodeFixture::TearDown();
        keptClassSpace_.reset();
    }

private:
    std::optional<rt::test::Kept<rt::ClassSpace>> keptClassSpace_;
};

TEST_P(Container, ForwardsExactlyTheEventKindsOfItsEpisode) {
    auto c = buildProbe();
    ProbeLevel& level = probe(*c);
    sendEveryKind(*c);
    EXPECT_EQ(std::set<std::string>(level.log.begin(), level.log.end()), param().hooks);
    // Registered once each: a second arming adds nothing.
    c->addListeners();
    level.log.clear();
    sendEveryKind(*c);
    EXPECT_EQ(level.log.size(), param().hooks.size());
}

TEST_P(Container, TeardownRemovesEveryForwardingStopsEveryClipAndEmptiesTheLevel) {
    auto c = buildProbe();
    std::shared_ptr<ProbeLevel> level = std::dynamic_pointer_cast<ProbeLevel>(c->step);
    auto outer = std::make_shared<rt::MovieClip>();
    auto inner = std::make_shared<rt::MovieClip>();
    outer->addChild(inner);
    level->addChild(outer);
    level->play();
    outer->play();
    inner->play();
    c->removeListeners();
    EXPECT_EQ(c->armedCount(), 0);
    EXPECT_FALSE(c->step);
    EXPECT_EQ(c->numChildren(), 0);
    EXPECT_EQ(level->numChildren(), 0);
    EXPECT_FALSE(level->isPlaying());
    EXPECT_FALSE(outer->isPlaying());
    EXPECT_FALSE(inner->isPlaying());
    c->removeListeners(); // a second teardown does nothing
    level->log.clear();
    sendEveryKind(*c);
    EXPECT_TRUE(level->log.empty());
}

TEST_P(Container, ATweenThatFinishesAfterItsLevelIsGoneCallsNothing) {
    auto c = buildProbe();
    auto finished = std::make_shared<bool>(false);
    auto prop = std::make_shared<rt::MovieClip>();
    c->step->addChild(prop);
    auto tween = rt::Tween::create(prop, &rt::DisplayObject::x, rt::Easing::QuadOut, 0, 100, 0.4, true);
    probe(*c).follow(*tween, finished);
    std::weak_ptr<cw::LevelBase> gone = c->step;
    c->removeListeners();
    doc().removeChild(c.get());
    c.reset();
    EXPECT_TRUE(gone.expired());
    tween.reset();
    ticks(15);
    EXPECT_FALSE(*finished);
    EXPECT_DOUBLE_EQ(prop->x, 100); // the tween itself ran to its end
}

TEST_P(Container, SetsTheLevelsMusicVolumeWhereItsEpisodeDoes) {
    const std::string& e = param().episode;
    tap("host." + e + ".welcome.BtnPlay");
    sound().setMusicVolume(30);
    tap("host." + e + ".tutorial.btnStart");
    EXPECT_EQ(musicVolume(), param().setsLevelVolume ? 80 : 30);
}

TEST_P(Container, AMutedMusicStaysSilentInTheNewLevel) {
    const std::string& e = param().episode;
    statics().musicOff = true;
    sound().setMusicVolume(0);
    tap("host." + e + ".welcome.BtnPlay");
    tap("host." + e + ".tutorial.btnStart");
    EXPECT_EQ(musicVolume(), 0);
}

INSTANTIATE_TEST_SUITE_P(Episodes, Container, ::testing::ValuesIn(listedEpisodes()),
                         [](const auto& info) { return info.param; });

// A new level stands stopped on frame 1, except the kitchen's level 2, which plays its own timeline.
TEST_F(EpisodeFixture, TheKitchensSecondLevelStartsPlayingTheOthersStopped) {
    start("Cookaroo");
    for (int level : {1, 2, 3}) {
        statics().currentLevel = level;
        doc().startLevel();
        ASSERT_TRUE(doc().container->step);
        EXPECT_EQ(doc().container->step->isPlaying(), level == 2) << "level " << level;
        EXPECT_EQ(doc().container->step->currentFrame(), 1);
    }
}

// A tap that ends the level inside its own handler: the container goes while it forwards the tap.
TEST_F(EpisodeFixture, ALevelEndingInsideItsOwnTapLeavesNothingDangling) {
    start("Kinfold");
    tap("host.Kinfold.welcome.BtnPlay");
    tap("host.Kinfold.tutorial.btnStart");
    std::weak_ptr<cw::LevelContainer> first = doc().container;
    tap("host.Kinfold.container.step.standInWin");
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(childNames(), std::vector<std::string>{"tutorial"});
    ticks(3);
}

} // namespace
} // namespace cwtest
