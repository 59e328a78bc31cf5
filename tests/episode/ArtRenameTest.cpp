// The level art contract on the shipped levels: a name of a level's rows renamed in a copy of the
// level's library (an asker's clip, a drop zone, a copy, a home, a default pick, a character's place) is
// reported when the level starts, naming the level, the name and what the kit does with it.

#include "LevelFixture.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/library/Symbol.hpp"

#include <algorithm>
#include <memory>
#include <ostream>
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
};

TEST_P(ArtRename, TheReportNamesTheLevelTheNameAndItsRole) {
    const RenameCase& c = GetParam();
    startLevel(c.level);
    const rt::LibraryPtr shipped = rt::ClassSpace::shared().libraryOf(c.symbol);
    ASSERT_TRUE(shipped) << c.symbol;
    auto art = std::make_shared<rt::Library>(*shipped);
    int renamed = 0;
    for (auto& placement : art->symbols.at(c.symbol).placements)
        if (placement.name == c.placement) {
            placement.name += "Renamed";
            ++renamed;
        }
    ASSERT_GT(renamed, 0) << c.symbol << " places no " << c.placement;

    // The level as its container makes it, from the renamed copy of its library.
    const auto* factory = rt::ClassSpace::shared().classFactory(c.symbol);
    ASSERT_TRUE(factory) << c.symbol;
    auto level = std::dynamic_pointer_cast<cw::LevelBase>((*factory)());
    ASSERT_TRUE(level) << c.symbol;
    // What the renamed art makes the level report as it is built and starts, the contract's report among it.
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
    EXPECT_NE(report->find(std::string(c.episode) + " level " + std::to_string(c.level)), std::string::npos)
        << *report;
    EXPECT_NE(report->find(c.role), std::string::npos) << *report;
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

} // namespace
