// The level art contract on the shipped levels: a name of a level's rows renamed in a copy of the
// level's library (an asker's clip, a drop zone, a copy, a home, a default pick, a character's place) is
// reported when the level starts, naming the level, the name and what the kit does with it. A level
// started from the build's prepared form leaves the check to the build; changed art is not that form: a
// copy changed in memory, or a changed library.json, which the loader reads from the JSON.

#include "LevelFixture.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/library/LibraryLoader.hpp"
#include "runtime/library/Symbol.hpp"
#include "tests/support/ScratchFolder.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct RenameCase {
    const char* name;
    const char* episode;
    int level;
    const char* symbol;    // the level's class and library symbol
    const char* placement; // the instance renamed in the level's symbol
    const char* role;      // the words of the report that say what the kit does with it
};

void PrintTo(const RenameCase& c, std::ostream* out) {
    *out << c.name;
}

class ArtRename : public cwtest::LevelFixture, public ::testing::WithParamInterface<RenameCase> {
protected:
    ArtRename() : LevelFixture(GetParam().episode) {}

    // What the level reports as its container makes it from `art` and it starts: the contract's report
    // naming the renamed placement, with the level and the name's role, is among it.
    void expectReport(const RenameCase& c, const rt::LibraryPtr& art) {
        const auto* factory = rt::ClassSpace::shared().classFactory(c.symbol);
        ASSERT_TRUE(factory) << c.symbol;
        auto level = std::dynamic_pointer_cast<cw::LevelBase>((*factory)());
        ASSERT_TRUE(level) << c.symbol;
        std::vector<std::string> problems;
        const auto previous = rt::setProblemHandler([&](const std::string& m) { problems.push_back(m); });
        rt::ClassSpace::shared().build(*level, art->symbol(c.symbol), art);
        doc().container->addChild(level);
        level->gotoAndStop(1);
        level->init(); // the level starts
        rt::setProblemHandler(previous);
        doc().container->removeChild(level.get());

        const std::string name = std::string("\"") + c.placement + "\"";
        const auto report = std::find_if(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find("art contract") != std::string::npos && p.find(name) != std::string::npos;
        });
        ASSERT_NE(report, problems.end()) << ::testing::PrintToString(problems);
        EXPECT_NE(report->find(std::string(c.episode) + " level " + std::to_string(c.level)),
                  std::string::npos)
            << *report;
        EXPECT_NE(report->find(c.role), std::string::npos) << *report;
    }
};

TEST_P(ArtRename, TheReportNamesTheLevelTheNameAndItsRole) {
    const RenameCase& c = GetParam();
    startLevel(c.level);
    const rt::LibraryPtr shipped = rt::ClassSpace::shared().libraryOf(c.symbol);
    ASSERT_TRUE(shipped) << c.symbol;
    auto art = std::make_shared<rt::Library>(*shipped);
    art->prepared = false; // changed art: no longer the form the build checked
    int renamed = 0;
    for (auto& placement : art->symbols.at(c.symbol).placements)
        if (placement.name == c.placement) {
            placement.name += "Renamed";
            ++renamed;
        }
    ASSERT_GT(renamed, 0) << c.symbol << " places no " << c.placement;
    expectReport(c, art);
}

const RenameCase RENAMES[] = {
    {"AskerClip", "Cookaroo", 3, "Step3_Cookaroo", "rufo", "(the asker M's clip"},
    {"Zone", "Cookaroo", 3, "Step3_Cookaroo", "hitTissuePlace", "(a drop zone"},
    {"Copy", "Cookaroo", 3, "Step3_Cookaroo", "DpureeBowl", "(a copy a drop row serves with"},
    {"Home", "Kinouting", 2, "Step2_Kinouting", "sheet",
     "(the home a pick of \"hitPaper\" lifts its copy from"},
    {"DefaultPick", "Cookaroo", 1, "Step1_Cookaroo", "ball", "(a default pick, lifted when tapped"},
    {"Place", "Kinmuddle", 1, "Step1_Kinmuddle", "baby1", "(place 1 of H"},
};

INSTANTIATE_TEST_SUITE_P(Shipped, ArtRename, ::testing::ValuesIn(RENAMES),
                         [](const ::testing::TestParamInfo<RenameCase>& info) { return info.param.name; });

// The default pick renamed in a copy of the episode's art folder, as someone changing the art would: the
// loader reads the changed files from their JSON, the unchanged copy from the build's prepared form.
class ArtRenameInJson : public ArtRename {};

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_P(ArtRenameInJson, TheLibraryReadFromItsJsonIsCheckedAsTheLevelStarts) {
    const RenameCase& c = GetParam();
    startLevel(c.level);
    namespace fs = std::filesystem;
    const cwtest::ScratchFolder scratch("art_rename");
    const fs::path folder = scratch / c.episode;
    fs::copy(fs::path(CW_SOURCE_DIR) / "assets" / c.episode, folder, fs::copy_options::recursive);
    const rt::LibraryLoadResult unchanged = rt::loadLibrary((folder / "library.json").string());
    ASSERT_TRUE(unchanged.ok()) << ::testing::PrintToString(unchanged.errors);
    EXPECT_TRUE(unchanged.prepared && unchanged.library->prepared)
        << "an unchanged copy reads its prepared form";

    const fs::path levelFile = folder / "levels" / ("level" + std::to_string(c.level) + ".json");
    std::string text = fileText(levelFile);
    const std::string placed = std::string("[\"") + c.placement + "\",";
    const auto at = text.find(placed);
    ASSERT_NE(at, std::string::npos) << levelFile << " places no " << c.placement;
    text.insert(at + placed.size() - 2, "Renamed");
    std::ofstream(levelFile, std::ios::binary | std::ios::trunc) << text;

    const rt::LibraryLoadResult changed = rt::loadLibrary((folder / "library.json").string());
    ASSERT_TRUE(changed.ok()) << ::testing::PrintToString(changed.errors);
    EXPECT_FALSE(changed.prepared || changed.library->prepared) << "changed art is read from its JSON";
    expectReport(c, changed.library);
}

const RenameCase JSON_RENAMES[] = {
    {"DefaultPick", "Cookaroo", 1, "Step1_Cookaroo", "ball", "(a default pick, lifted when tapped"},
};

INSTANTIATE_TEST_SUITE_P(Shipped, ArtRenameInJson, ::testing::ValuesIn(JSON_RENAMES),
                         [](const ::testing::TestParamInfo<RenameCase>& info) { return info.param.name; });

} // namespace
