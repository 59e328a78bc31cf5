// Every clip class that the episodes' own descriptions of their levels name is in the class space once the
// episode's module is registered: a clip whose name no class carries would only ever show its art. One table
// per episode; a further episode adds its own row. Left out: clips that only hold their art (a character's
// pose holder, the jewel holder, the stroller), pictures of the library that no level shows, and another
// episode's clips named only in passing.

#include "EpisodeCases.hpp"
#include "EpisodeFixture.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/library/Symbol.hpp"

#include <map>

namespace cwtest {
namespace {

const std::map<std::string, std::vector<std::string>> clipClasses{
// Each listed episode's row, from its tests/<episode>/cases/ClipClasses.inc.
#include "cases/ClipClasses.inc"
};

class ClipClasses : public ::testing::TestWithParam<std::string> {};

TEST_P(ClipClasses, EveryNamedClipClassIsRegistered) {
    ASSERT_TRUE(loadEpisodeModule(GetParam(), rt::Levels::StandIns)); // as this program's flow tests do
    const auto table = clipClasses.find(GetParam());
    ASSERT_NE(table, clipClasses.end()) << "no table of clip classes for the episode " << GetParam();
    std::vector<std::string> missing;
    for (const std::string& name : table->second)
        if (!rt::ClassSpace::shared().classFactory(name)) missing.push_back(name);
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// The pause screens' music toggles: a frame the screen sends one to holds, with a hand over it.
TEST(PauseToggles, HoldTheirFrameWithAHandOverThem) {
    const struct {
        const char *episode, *symbol;
        int frame;
    } toggles[] = {{"Kinouting", "MusicBTcopy2_594", 1},
                   {"Playnook", "MusicBTcopy2_84", 1},
                   {"Playnook", "MusicBTcopy2_84", 2}};
    for (const auto& t : toggles) {
        ASSERT_TRUE(loadEpisodeModule(t.episode, rt::Levels::StandIns));
        const auto* factory = rt::ClassSpace::shared().classFactory(t.symbol);
        ASSERT_TRUE(factory) << t.symbol;
        auto library = std::make_shared<rt::Library>();
        library->symbols[t.symbol].name = t.symbol;
        library->symbols[t.symbol].frames = 2;
        auto toggle = std::dynamic_pointer_cast<rt::MovieClip>((*factory)());
        rt::ClassSpace::shared().build(*toggle, library->symbol(t.symbol), library);
        if (t.frame > 1) toggle->gotoAndPlay(t.frame); // frame 1 is shown once built
        EXPECT_FALSE(toggle->isPlaying()) << t.symbol << " frame " << t.frame;
        EXPECT_TRUE(toggle->buttonMode) << t.symbol << " frame " << t.frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Episodes, ClipClasses, ::testing::ValuesIn(listedEpisodes()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace cwtest
