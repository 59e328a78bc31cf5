// Every instance name and frame label that an episode's code names with a literal exists somewhere in
// that episode's stand-in library (and the shell's in the host library). Known misses sit in
// allowed_misses.txt with their reasons, and an entry that nothing misses any more fails. Names built at
// run time (concatenations, formats) and names passed through helpers the scanner does not know are not
// seen; the strict lookups report those in play.

#include "tests/names/CodeNames.hpp"
#include "levels/EpisodeList.hpp"
#include "runtime/library/LibraryLoader.hpp"
#include "tests/names/AllowList.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace cw::names {
namespace {

enum class Kit { None, Bubble, Hint };

struct Body {
    std::string library;           // folder under assets/
    std::vector<std::string> dirs; // source folders
    std::vector<std::string> files;
    // The episode's kit row, which sets the level kit's form it plays in: the kit's names of that form
    // are its names too. "" for code that runs no level.
    std::string kitRow;
};

// Each listed episode's levels and screen data against its library, and the shell against the host's.
// An episode plays in the kit's form its kit row sets (levels/<folder>/<Name>KitRow.cpp), else the
// bubble form, the kit's default; the row is read where the scan runs.
std::vector<Body> bodies() {
    std::vector<Body> out;
    for (const cw::EpisodeRow& row : cw::EPISODE_ROWS) {
        const std::string name(row.name);
        std::string folder = name;
        std::transform(folder.begin(), folder.end(), folder.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        out.push_back({name,
                       {"levels/" + folder},
                       {"screens/episodes/" + name + "ScreenData.cpp"},
                       "levels/" + folder + "/" + name + "KitRow.cpp"});
    }
    out.push_back({"host", {"shell"}, {}, ""});
    return out;
}

// The form that the kit row at `file` sets; Kit::None (with a test failure) when there is no such file.
Kit formOfKitRow(const std::string& root, const std::string& file) {
    std::ifstream in(root + "/" + file);
    if (!in) {
        ADD_FAILURE() << "no kit row at " << file;
        return Kit::None;
    }
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    return text.find("LevelForm::Hint") != std::string::npos ? Kit::Hint : Kit::Bubble;
}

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
    const auto kit = kitSources(root, body.kitRow.empty() ? Kit::None : formOfKitRow(root, body.kitRow));
    sources.insert(sources.end(), kit.begin(), kit.end());
    for (const auto& dir : body.dirs) {
        const auto found = sourcesUnder(root, dir);
        sources.insert(sources.end(), found.begin(), found.end());
    }
    std::erase_if(sources, [&](const std::string& f) { return !std::filesystem::exists(root + "/" + f); });
    ASSERT_FALSE(sources.empty()) << "no sources for " << libraryFile;

    std::string report;
    std::vector<std::pair<std::string, std::string>> allowedMisses;
    for (const Miss& miss : findMisses(root, sources, *loaded.library, libraryFile)) {
        if (allowed.allows(body.library, miss.kind, miss.name))
            allowedMisses.emplace_back(miss.kind, miss.name);
        else
            report += miss.text() + "\n";
    }
    EXPECT_TRUE(report.empty()) << report;
    // The allow-list is this tree's: against another tree's sources its entries may differ.
    if (root == CW_SOURCE_DIR) {
        std::string stale;
        for (const std::string& entry : allowed.unused(body.library, allowedMisses))
            stale += entry + "\n";
        EXPECT_TRUE(stale.empty()) << "allowed misses that no code misses any more (remove them):\n" << stale;
    }
}

INSTANTIATE_TEST_SUITE_P(Libraries, CodeNamesTest, ::testing::ValuesIn(bodies()),
                         [](const auto& info) { return info.param.library; });

} // namespace
} // namespace cw::names
