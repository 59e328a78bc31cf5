// The screen state machine: the swaps from the welcome to the card and the level, the child order of
// main screens and overlays, the screen state, and the instruction, settings and credits screens.

#include "EpisodeCases.hpp"
#include "EpisodeFixture.hpp"

namespace cwtest {
namespace {

struct FlowCase {
    std::string episode;
    int popups; // the host's showPopup from the first card
    std::string cardState, levelState;
    std::vector<std::string> withInstruction; // the document's children while the instruction screen is up
    std::string instructionState;
    bool backKeepsWelcome; // the instruction's Back comes back to the same welcome object
};

using V = std::vector<std::string>;
const FlowCase flowCases[] = {
// Each listed episode's row, from its tests/<episode>/cases/ScreenFlow.inc.
#include "cases/ScreenFlow.inc"
};

class ScreenFlow : public EpisodeFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // This episode's case.
    const FlowCase& param() const { return caseFor(flowCases, GetParam()); }
    std::string path(const std::string& rest) const { return "host." + param().episode + "." + rest; }
};

TEST_P(ScreenFlow, PlayOnTheWelcomeShowsTheFirstCardWithTheFirstTrack) {
    const FlowCase& c = param();
    start(c.episode);
    tap(path("welcome.BtnPlay"));
    EXPECT_FALSE(doc().welcome);
    ASSERT_TRUE(doc().tutorial);
    EXPECT_EQ(childNames(), V{"tutorial"});
    EXPECT_EQ(doc().tutorial->currentFrame(), 1);
    EXPECT_EQ(host->popups, c.popups);
    EXPECT_EQ(doc().GameState(), c.cardState);
    EXPECT_EQ(playingMusic(), row().musicFor(1));
}

TEST_P(ScreenFlow, StartOnTheCardSwapsInTheFirstLevelAndKeepsItsTrack) {
    const FlowCase& c = param();
    start(c.episode);
    tap(path("welcome.BtnPlay"));
    const double trackStart = sound().musics[row().musicFor(1)]->_channel->position();
    ticks(5);
    tap(path("tutorial.btnStart"));
    EXPECT_FALSE(doc().tutorial);
    ASSERT_TRUE(doc().container);
    EXPECT_EQ(childNames(), V{"container"});
    EXPECT_EQ(levelClass(), row().level(1)->className);
    EXPECT_EQ(doc().GameState(), c.levelState);
    // The card's track plays on into the level, not restarted.
    EXPECT_EQ(playingMusic(), row().musicFor(1));
    EXPECT_GT(sound().musics[row().musicFor(1)]->_channel->position(), trackStart);
    // The level gets its first forwarded frame on the next tick.
    EXPECT_EQ(doc().container->parent(), &doc());
}

TEST_P(ScreenFlow, TheInstructionScreenOpensWhereItsEpisodePutsItAndBackReturnsToTheWelcome) {
    const FlowCase& c = param();
    start(c.episode);
    const std::shared_ptr<cw::Screen> firstWelcome =
        doc().welcome; // held, so a new one cannot reuse its address
    tap(path("welcome.BtnInstruction"));
    EXPECT_EQ(childNames(), c.withInstruction);
    EXPECT_EQ(doc().GameState(), c.instructionState);
    tap(path("instruction.BtnBack"));
    EXPECT_EQ(childNames(), V{"welcome"});
    EXPECT_FALSE(doc().instruction);
    EXPECT_EQ(doc().GameState(), "menu");
    EXPECT_EQ(doc().welcome == firstWelcome, c.backKeepsWelcome);
    EXPECT_EQ(playingMusic(), row().musicWelcome);
}

INSTANTIATE_TEST_SUITE_P(Episodes, ScreenFlow, ::testing::ValuesIn(listedEpisodes()),
                         [](const auto& info) { return info.param; });

// Credits opened from the settings overlay: Back leaves the settings overlay up. In Kinouting
// Back goes through createWelcome, whose swap takes the credits off but leaves the settings.
struct CreditsCase {
    std::string episode;
    std::string stateAfterBack;
};
void PrintTo(const CreditsCase& c, std::ostream* os) {
    *os << c.episode;
}

class CreditsOverSettings : public EpisodeFixture, public ::testing::WithParamInterface<CreditsCase> {};

TEST_P(CreditsOverSettings, BackLeavesTheSettingsOverlayUp) {
    const std::string& e = GetParam().episode;
    start(e);
    tap("host." + e + ".welcome.BtnSetting");
    EXPECT_EQ(childNames(), (V{"welcome", "setting"}));
    tap("host." + e + ".setting.BtnCredit");
    EXPECT_EQ(childNames(), (V{"welcome", "setting", "credits"}));
    tap("host." + e + ".credits.BtnBack");
    EXPECT_EQ(childNames(), (V{"welcome", "setting"}));
    EXPECT_EQ(doc().GameState(), GetParam().stateAfterBack);
    tap("host." + e + ".setting.BtnBack");
    EXPECT_EQ(childNames(), V{"welcome"});
}

INSTANTIATE_TEST_SUITE_P(
    Episodes, CreditsOverSettings,
    ::testing::Values(CreditsCase{"Cookaroo", "setting"}, CreditsCase{"Cradlewee1", "setting"},
                      CreditsCase{"Playnook", "setting"}, CreditsCase{"Festoria", "setting"},
                      CreditsCase{"CradleweeBaby2", "menu"}, CreditsCase{"Kinouting", "menu"}),
    [](const auto& info) { return info.param.episode; });

} // namespace
} // namespace cwtest
