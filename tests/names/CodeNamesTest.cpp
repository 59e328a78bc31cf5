// Every instance name and frame label that an episode's code names with a literal exists somewhere in
// that episode's stand-in library (and the shell's in the host library). Known misses sit in
// allowed_misses.txt with their reasons. Names built at run time (concatenations, formats) and names
// passed through helpers the scanner does not know are not seen; the strict lookups report those in play.

#include "tests/names/CodeNames.hpp"
#include "runtime/library/LibraryLoader.hpp"
#include "tests/names/AllowList.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace cw::names {
namespace {

enum class Kit { None, Bubble, Hint };

struct Body {
    std::string library;           // folder under assets/
    std::vector<std::string> dirs; // source folders
    std::vector<std::string> files;
    Kit kit = Kit::None; // the level kit's form the episode plays in: the kit's names are its names too
};

const std::vector<Body> bodies = {
    {"Cookaroo", {"levels/cookaroo"}, {"screens/episodes/CookarooScreenData.cpp"}, Kit::Bubble},
    {"Cradlewee", {"levels/cradlewee"}, {"screens/episodes/CradleweeScreenData.cpp"}, Kit::Bubble},
    {"Cradlewee1", {"levels/cradlewee1"}, {"screens/episodes/Cradlewee1ScreenData.cpp"}, Kit::Bubble},
    {"CradleweeBaby2",
     {"levels/cradleweebaby2"},
     {"screens/episodes/CradleweeBaby2ScreenData.cpp"},
     Kit::Hint},
    {"Festoria", {"levels/festoria"}, {"screens/episodes/FestoriaScreenData.cpp"}, Kit::Bubble},
    {"Kinfold", {"levels/kinfold"}, {"screens/episodes/KinfoldScreenData.cpp"}, Kit::Bubble},
    {"Kinmuddle", {"levels/kinmuddle"}, {"screens/episodes/KinmuddleScreenData.cpp"}, Kit::Bubble},
    {"Kinouting", {"levels/kinouting"}, {"screens/episodes/KinoutingScreenData.cpp"}, Kit::Bubble},
    {"Playnook", {"levels/playnook"}, {"screens/episodes/PlaynookScreenData.cpp"}, Kit::Hint},
    {"host", {"shell"}, {}},
};

// The kit's files that an episode of `kit`'s form runs: all but the other form's, and but the ladders,
// a menu of mood ladders from which each episode picks its own (through calls this scan cannot follow).
std::vector<std::string> kitSources(const std::string& root, Kit kit) {
    if (kit == Kit::None) return {};
    auto files = sourcesUnder(root, "episode/kit");
    const std::string other = kit == Kit::Bubble ? "episode/kit/Hint" : "episode/kit/Bubble";
    std::erase_if(files, [&](const std::string& f) {
        return f.starts_with(other) || f.starts_with("episode/kit/Ladders.");
    });
    return files;
}

void PrintTo(const Body& body, std::ostream* os) {
    *os << body.library;
}

class CodeNamesTest : public ::testing::TestWithParam<Body> {};

TEST_P(CodeNamesTest, EveryLiteralNameIsInTheLibrary) {
    // CW_NAMES_ROOT checks another tree (an export of a commit) against this tree's allow-list.
    const char* other = std::getenv("CW_NAMES_ROOT");
    const std::string root = other && *other ? other : CW_SOURCE_DIR;
    const Body& body = GetParam();
    const AllowList allowed(std::string(CW_SOURCE_DIR) + "/tests/names/allowed_misses.txt");
    ASSERT_TRUE(allowed.errors().empty()) << ::testing::PrintToString(allowed.errors());

    const std::string libraryFile = "assets/" + body.library + "/library.json";
    const auto loaded = rt::loadLibrary(root + "/" + libraryFile);
    ASSERT_TRUE(loaded.ok()) << ::testing::PrintToString(loaded.errors);

    std::vector<std::string> sources = body.files;
    const auto kit = kitSources(root, body.kit);
    sources.insert(sources.end(), kit.begin(), kit.end());
    for (const auto& dir : body.dirs) {
        const auto found = sourcesUnder(root, dir);
        sources.insert(sources.end(), found.begin(), found.end());
    }
    std::erase_if(sources, [&](const std::string& f) { return !std::filesystem::exists(root + "/" + f); });
    ASSERT_FALSE(sources.empty()) << "no sources for " << libraryFile;

    std::string report;
    for (const Miss& miss : findMisses(root, sources, *loaded.library, libraryFile))
        if (!allowed.allows(body.library, miss.kind, miss.name)) report += miss.text() + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

INSTANTIATE_TEST_SUITE_P(Libraries, CodeNamesTest, ::testing::ValuesIn(bodies),
                         [](const auto& info) { return info.param.library; });

} // namespace
} // namespace cw::names
