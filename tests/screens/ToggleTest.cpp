// The music and effects toggles of the episodes, built from each module's class and library: the
// frame shows the mute flag; in three episodes building also applies the flag to the volume; a tap on
// the shown switch changes the frame, the volume of its kind (0, or the toggle's own on-level) and the
// flag, and leaves the other kind alone.

#include "ScreenFixture.hpp"

#include "tests/episode/EpisodeCases.hpp"

#include "runtime/Stage.hpp"
#include "screens/EpisodeScreens.hpp"
#include "screens/ScreenRegistry.hpp"

namespace cwtest {
namespace {

struct ToggleCase {
    cw::EpisodeId episode;
    bool music;     // the music toggle, else the effects toggle
    bool startsOff; // the kind is muted when the toggle is built
};

struct EpisodeToggles {
    cw::EpisodeId episode;
    int musicOn, effectsOn; // the on-levels a switch-on restores
    bool appliesWhenBuilt;
};

// The toggles' own levels, as the episodes give them.
const EpisodeToggles TOGGLES[] = {
// Each listed episode's row, from its tests/<episode>/cases/ScreenToggles.inc.
#include "cases/ScreenToggles.inc"
};

std::vector<ToggleCase> allCases() {
    std::vector<ToggleCase> cases;
    for (cw::EpisodeId id : cw::ALL_EPISODES)
        for (bool music : {true, false})
            for (bool off : {false, true})
                cases.push_back({id, music, off});
    return cases;
}

class Toggle : public ScreenFixture, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(Toggle, ShowsTheFlagAndSwitchesItsKindOnly) {
    const ToggleCase& c = GetParam();
    const EpisodeToggles& row = caseFor(TOGGLES, c.episode, cw::episodeName(c.episode));
    start(c.episode, false);
    bool& flag = c.music ? statics().musicOff : statics().soundOff;
    flag = c.startsOff;
    sound().setMusicVolume(33);
    sound().setSoundVolume(33);
    const auto& screens = cw::screensOf(c.episode);
    const std::string name = c.music ? "SoundSymbol_" : "SoundSymbol1_";
    const std::string className = c.episode == cw::EpisodeId::Festoria
                                      ? (c.music ? "Festoria_SoundSymbol" : "Festoria_SoundSymbol1")
                                      : name + std::string(cw::episodeName(c.episode));
    ASSERT_EQ((c.music ? screens.music : screens.effects).onLevel, c.music ? row.musicOn : row.effectsOn);

    auto toggle = make(className);
    rt::Stage::current().addChild(toggle);
    toggle->x = 400;
    toggle->y = 240;
    auto kindVolume = [&] { return c.music ? musicVolume() : effectsVolume(); };
    auto otherVolume = [&] { return c.music ? effectsVolume() : musicVolume(); };
    const int onLevel = c.music ? row.musicOn : row.effectsOn;

    EXPECT_EQ(toggle->currentFrame(), c.startsOff ? 2 : 1);
    EXPECT_DOUBLE_EQ(kindVolume(), row.appliesWhenBuilt ? (c.startsOff ? 0 : onLevel) : 33);
    EXPECT_DOUBLE_EQ(otherVolume(), 33);

    const char* shown = c.music ? (c.startsOff ? "s2" : "s1") : (c.startsOff ? "s4" : "s3");
    tap(toggle->child(shown));
    EXPECT_EQ(toggle->currentFrame(), c.startsOff ? 1 : 2);
    EXPECT_DOUBLE_EQ(kindVolume(), c.startsOff ? onLevel : 0);
    EXPECT_DOUBLE_EQ(otherVolume(), 33);
    EXPECT_EQ(flag, !c.startsOff);
    rt::Stage::current().removeChild(toggle.get());
}

INSTANTIATE_TEST_SUITE_P(FourStatesByEpisode, Toggle, ::testing::ValuesIn(allCases()), [](const auto& info) {
    const ToggleCase& c = info.param;
    return std::string(cw::episodeName(c.episode)) + (c.music ? "Music" : "Effects") +
           (c.startsOff ? "Off" : "On");
});

// In the three episodes whose effects toggles hold s1 and s2 as well, a tap on them changes nothing.
TEST_F(ScreenFixture, EffectsTogglesIgnoreTheMusicSwitchNames) {
    for (cw::EpisodeId id : {cw::EpisodeId::Cradlewee, cw::EpisodeId::Kinfold, cw::EpisodeId::Kinmuddle}) {
        start(id, false);
        auto toggle = make("SoundSymbol1_" + std::string(cw::episodeName(id)));
        rt::Stage::current().addChild(toggle);
        tap(toggle->child("s1"));
        EXPECT_EQ(toggle->currentFrame(), 1) << cw::episodeName(id);
        EXPECT_FALSE(statics().musicOff || statics().soundOff) << cw::episodeName(id);
        rt::Stage::current().removeChild(toggle.get());
        host->unload();
    }
}

// While the first level's lullaby has lowered the music, switching it back on restores that level.
TEST_F(ScreenFixture, TheLullabyLevelWinsOverTheMusicOnLevel) {
    start(cw::EpisodeId::CradleweeBaby2, false);
    statics().musicOff = true;
    statics().musicFlag = true;
    statics().musicVol = 25;
    auto toggle = make("SoundSymbol_CradleweeBaby2");
    rt::Stage::current().addChild(toggle);
    tap(toggle->child("s2"));
    EXPECT_DOUBLE_EQ(musicVolume(), 25);
    rt::Stage::current().removeChild(toggle.get());
}

} // namespace
} // namespace cwtest
