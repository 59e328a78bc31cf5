// Start-up of each episode as the host makes it: the welcome screen after Main, its music and
// volumes, the link switch, the host calls the episode makes back, and the classes of the class space.

#include "EpisodeCases.hpp"
#include "EpisodeFixture.hpp"

#include "runtime/ClassSpace.hpp"

namespace cwtest {
namespace {

struct StartCase {
    std::string episode;
    int hostLinkCalls; // the host's own call, plus the one Main makes back where it does
    double welcomeMusic, welcomeEffects;
    double mutedMusic; // the music volume when the music was muted before Main
    bool linkSwitch;
};

// From the episodes' start-up tables: which Main asks the host for setOutGoingLinks, which welcome sets
// its volumes (40 or 60 for music, 100 for effects) and which leaves the new controller at 60 and 60. In
// Cradlewee, Kinfold and Kinmuddle the welcome's own toggles then apply their on-levels as they are built
// (music 40, 50, 40; effects 100), or 0 for a muted kind.
const StartCase startCases[] = {
// Each listed episode's row, from its tests/<episode>/cases/EpisodeStart.inc.
#include "cases/EpisodeStart.inc"
};

class EpisodeStart : public EpisodeFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // This episode's case.
    const StartCase& param() const { return caseFor(startCases, GetParam()); }
};

TEST_P(EpisodeStart, MainShowsTheWelcomeAtTheBottomWithItsMusic) {
    const StartCase& c = param();
    start(c.episode);
    ASSERT_TRUE(doc().welcome);
    EXPECT_EQ(doc().getChildIndex(doc().welcome.get()), 0);
    EXPECT_EQ(childNames(), std::vector<std::string>{"welcome"});
    EXPECT_EQ(doc().GameState(), "menu");
    EXPECT_EQ(playingMusic(), row().musicWelcome);
    EXPECT_DOUBLE_EQ(musicVolume(), c.welcomeMusic);
    EXPECT_DOUBLE_EQ(effectsVolume(), c.welcomeEffects);
    EXPECT_EQ(host->linkCalls, c.hostLinkCalls);
    EXPECT_EQ(doc().hasOutGoingLinks(), c.linkSwitch);
    if (c.linkSwitch) {
        EXPECT_FALSE(statics().isOutGoingLinks);
    }
    // The pause screen exists from Main on, but is not shown.
    ASSERT_TRUE(doc().pauseScreen);
    EXPECT_FALSE(doc().pauseScreenShown());
    EXPECT_EQ(statics().currentLevel, 1);
}

TEST_P(EpisodeStart, AMuteFromBeforeAppliesWhereMainAppliesIt) {
    const StartCase& c = param();
    start(c.episode, true, [](cw::EpisodeStatics& s) { s.musicOff = true; });
    EXPECT_DOUBLE_EQ(musicVolume(), c.mutedMusic);
}

TEST_P(EpisodeStart, EveryNamedClassIsInTheClassSpaceAsItsOwnClass) {
    start(param().episode);
    const cw::EpisodeSettings& r = row();
    auto& space = rt::ClassSpace::shared();
    EXPECT_TRUE(space.createAs<cw::LevelContainer>(r.containerClass));
    EXPECT_TRUE(space.createAs<cw::LevelBase>(r.levelBaseClass));
    for (const cw::LevelEntry& level : r.levels) {
        auto built = space.createAs<cw::LevelBase>(level.className);
        ASSERT_TRUE(built) << level.className;
        const std::string type = typeid(*built).name();
        EXPECT_NE(type.find(level.className), std::string::npos)
            << level.className << " is built as " << type;
    }
    for (const auto& [kind, className] : r.screenClasses)
        EXPECT_TRUE(space.createAs<cw::Screen>(className)) << className;
}

INSTANTIATE_TEST_SUITE_P(Episodes, EpisodeStart, ::testing::ValuesIn(listedEpisodes()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace cwtest
