// The level art contract checked when a level starts: the synthetic bubble-form level's art with one
// name taken away or placed late, and levels whose rows name what the art lacks, each with the report
// that names the level and the name.

#include "KitTestEpisode.hpp"

#include "runtime/Diagnostics.hpp"

#include <algorithm>
#include <ostream>

namespace kittest {
namespace {

// One change to the synthetic level's art, and the report it should bring (none: empty).
struct ArtCase {
    const char* name;
    const char* symbol;    // the symbol changed
    const char* placement; // its child taken away, or placed from frame 2
    bool late;             // placed from frame 2 instead of taken away
    const char* reported;  // the contract's path in the report, and its words
    const char* why;
};

class ArtContract : public KitFixture, public ::testing::WithParamInterface<ArtCase> {};

// The contract's reports as `level` is built from `art`'s `symbol` and starts.
std::vector<std::string> contractReports(cw::LevelBase& level, const rt::LibraryPtr& art,
                                         const std::string& symbol = "KitBubbleLevel") {
    std::vector<std::string> problems;
    const auto previous = rt::setProblemHandler([&](const std::string& m) { problems.push_back(m); });
    rt::ClassSpace::shared().build(level, art->symbol(symbol), art);
    level.init(); // the level starts
    rt::setProblemHandler(previous);
    std::vector<std::string> breaches;
    for (const auto& p : problems)
        if (p.find("art contract") != std::string::npos) breaches.push_back(p);
    return breaches;
}

TEST_P(ArtContract, ABreachIsReportedNamingTheLevelAndTheName) {
    const ArtCase& c = GetParam();
    auto art = std::make_shared<rt::Library>(*library());
    auto& children = art->symbols.at(c.symbol).placements;
    const auto child = std::find_if(children.begin(), children.end(),
                                    [&](const rt::Placement& p) { return p.name == c.placement; });
    ASSERT_NE(child, children.end()) << c.placement;
    if (c.late) {
        child->from = 2;
        child->to = std::max(child->to, 2);
    } else {
        children.erase(child);
    }
    auto level = std::make_shared<KitBubbleLevel>();
    const std::vector<std::string> breaches = contractReports(*level, art);
    if (!*c.reported) {
        EXPECT_TRUE(breaches.empty()) << ::testing::PrintToString(breaches);
        return;
    }
    const auto named = std::find_if(breaches.begin(), breaches.end(), [&](const std::string& b) {
        return b.find(std::string("\"") + c.reported + "\"") != std::string::npos;
    });
    ASSERT_NE(named, breaches.end()) << ::testing::PrintToString(breaches);
    EXPECT_NE(named->find("(KitBubbleLevel)"), std::string::npos) << *named;
    EXPECT_NE(named->find(c.why), std::string::npos) << *named;
}

const ArtCase ART_CASES[] = {
    {"NoClock", "KitBubbleLevel", "txtTime", false, "txtTime", "is in no frame"},
    {"ScoreBoxLate", "KitPopup", "scoreBox", true, "levelUp.scoreBox.levelScore",
     "after the level's first frame"},
    {"NoWishPicture", "KitBubble", "hint", false, "bubbleH.hint", "is in no frame"},
    {"NoHomeButton", "kitScoreBox", "btnHome", false, "levelUp.btnHome", "is in no frame"},
    {"NextButtonLate", "kitScoreBox", "btnNext", true, "", ""}, // tapped by its name once the popup rests
    {"NoSoundSwitch", "KitBubbleLevel", "soundPannel", false, "", ""}, // a level may go without one
    {"SoundSwitchLate", "KitBubbleLevel", "soundPannel", true, "soundPannel",
     "after the level's first frame"},
};

INSTANTIATE_TEST_SUITE_P(Kit, ArtContract, ::testing::ValuesIn(ART_CASES),
                         [](const ::testing::TestParamInfo<ArtCase>& info) { return info.param.name; });

// A prop row's zone that no other row lists, given in the level's constructor.
class KitPropZoneLevel : public KitBubbleLevel {
public:
    KitPropZoneLevel() { addProp({.copy = "Dbottle", .zone = "hitPropOnly"}); }
};

// A drop row that the level's own start adds, its target a name the art lacks.
class KitStartRowLevel : public KitBubbleLevel {
protected:
    void levelInit() override {
        addDrop({.copy = "Dbottle", .asker = "H", .wish = "milk", .target = "hitAddedAtStart"});
    }
};

// The same in the hint form, whose own start is levelSetInitState.
class KitHintStartRowLevel : public KitHintLevel {
protected:
    void levelSetInitState() override {
        KitHintLevel::levelSetInitState();
        addDrop({.copy = "Dbottle", .target = "hitAddedAtStart"});
    }
};

template <class Level> std::shared_ptr<cw::LevelBase> made() {
    return std::make_shared<Level>();
}

// A level whose own rows name what its art lacks, and the report's path and words.
struct RowCase {
    const char* name;
    std::shared_ptr<cw::LevelBase> (*make)();
    const char* symbol;
    const char* reported;
    const char* role;
};

void PrintTo(const RowCase& c, std::ostream* out) {
    *out << c.name;
}

class ArtContractRows : public KitFixture, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ArtContractRows, ANameOnlyTheLevelsRowsGiveIsChecked) {
    const RowCase& c = GetParam();
    const auto level = c.make();
    const std::vector<std::string> breaches = contractReports(*level, library(), c.symbol);
    const auto named = std::find_if(breaches.begin(), breaches.end(), [&](const std::string& b) {
        return b.find(std::string("\"") + c.reported + "\"") != std::string::npos;
    });
    ASSERT_NE(named, breaches.end()) << ::testing::PrintToString(breaches);
    EXPECT_NE(named->find(std::string("(") + c.symbol + ")"), std::string::npos) << *named;
    EXPECT_NE(named->find(c.role), std::string::npos) << *named;
    EXPECT_NE(named->find("is in no frame"), std::string::npos) << *named;
}

const RowCase ROW_CASES[] = {
    {"PropZone", &made<KitPropZoneLevel>, "KitBubbleLevel", "hitPropOnly",
     "(the drop zone a carried \"Dbottle\" opens)"},
    {"RowAddedAtTheLevelsStart", &made<KitStartRowLevel>, "KitBubbleLevel", "hitAddedAtStart",
     "(the target of a drop of \"Dbottle\")"},
    {"RowAddedAtTheHintLevelsStart", &made<KitHintStartRowLevel>, "KitHintLevel", "hitAddedAtStart",
     "(the target of a drop of \"Dbottle\")"},
};

INSTANTIATE_TEST_SUITE_P(Kit, ArtContractRows, ::testing::ValuesIn(ROW_CASES),
                         [](const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; });

} // namespace
} // namespace kittest
