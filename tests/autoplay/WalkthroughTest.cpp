// The walkthrough format: what parses into which entries and actions, and what is refused with its line.

#include "app/autoplay/Walkthrough.hpp"
#include "app/autoplay/SkillGames.hpp"
#include "shell/SWCClass.hpp"
#include "tests/support/ScratchFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace app::autoplay;

TEST(Walkthrough, ParsesEntriesWithTheirActions) {
    auto p =
        parseWalkthrough("# a level\nlevel Step9_Test\n\non open H milk   # the first\n    tap bottle\n"
                         "    rub face 30\n    drag a a.m1 a.m2 a\n    until carrying Dspoon frame 2 max 40\n"
                         "on set M hug\n    wait 3\n    shot here\n    strategy faceGame happy\n",
                         "w");
    // An empty error means the text was read. The ASSERT lines end the test on a failure, so the
    // indexing below them does not run past the end of a vector.
    ASSERT_EQ(p.error, "");
    const Walkthrough& w = p.walkthrough;
    EXPECT_EQ(w.level, "Step9_Test");
    ASSERT_EQ(w.entries.size(), 2u);
    EXPECT_EQ(w.entries[0].line, 4);
    // describe() gives the condition back in the file's own words, here without the spaces and the
    // "# the first" that trail it on its line.
    EXPECT_EQ(w.entries[0].trigger.describe(), "open H milk");
    ASSERT_EQ(w.entries[0].actions.size(), 4u);
    EXPECT_EQ(w.entries[0].actions[1].kind, Action::Kind::Rub);
    EXPECT_EQ(w.entries[0].actions[1].count, 30);
    // A drag keeps its paths in file order and may name the same one twice: "a" is both its start
    // and its end here.
    EXPECT_EQ(w.entries[0].actions[2].paths, (std::vector<std::string>{"a", "a.m1", "a.m2", "a"}));
    EXPECT_EQ(w.entries[0].actions[3].until.describe(), "carrying Dspoon frame 2");
    // The number after "max" is kept apart from the condition: it lands in the action's count, as
    // a rub's does, and describe() above leaves it out.
    EXPECT_EQ(w.entries[0].actions[3].count, 40);
    EXPECT_EQ(w.entries[1].trigger.kind, Condition::Kind::Set);
    EXPECT_EQ(w.entries[1].actions[2].name, "faceGame"); // no strategy of that name: the run says so
    EXPECT_EQ(w.entries[1].actions[2].args, (std::vector<std::string>{"happy"}));
}

// An "any" block is one entry among the others: its inner entries sit in its own list, so ten
// lines with four "on" entries give three at the top. The last "on popup" has no actions and is
// accepted all the same.
TEST(Walkthrough, ParsesAnyBlocksAndJoinedConditions) {
    auto p = parseWalkthrough(
        "level L\non popup\n    wait 1\nany until open H bye\non open H a and label x blank\n"
        "    tap x|y\non set M b\n    tap z\nend\non popup\n",
        "w");
    ASSERT_EQ(p.error, "");
    const auto& e = p.walkthrough.entries;
    ASSERT_EQ(e.size(), 3u);
    EXPECT_FALSE(e[0].block());
    ASSERT_TRUE(e[1].block());
    EXPECT_EQ(e[1].line, 4);
    // A block's trigger is the condition after "until", the one that ends it, and its line is that
    // of the "any" itself.
    EXPECT_EQ(e[1].trigger.describe(), "open H bye");
    ASSERT_EQ(e[1].any.size(), 2u);
    // Conditions joined by "and" stay one trigger, described with the joining word.
    EXPECT_EQ(e[1].any[0].trigger.describe(), "open H a and label x blank");
    // The parser hands "x|y" on as a single path and does not split it at the bar.
    EXPECT_EQ(e[1].any[0].actions[0].paths, (std::vector<std::string>{"x|y"}));
    EXPECT_EQ(e[1].any[1].trigger.kind, Condition::Kind::Set);
    EXPECT_EQ(e[2].trigger.kind, Condition::Kind::Popup);
}

// One text and the message it must give. The first suite below takes a whole walkthrough and a
// whole message; the second takes a single action line and a message without its "w:3: " in front,
// where an empty one means the line is accepted.
struct Refused {
    std::string text;
    std::string error;
};

// Longer than the 200 characters a message quotes of one word: substr(100) in the cases below
// leaves 200 of the 300, followed by "..." outside the quotes.
const std::string kLongWord(300, 'x');

// Empty, as the cases need no set-up: the class ties them to their test and keeps them apart from
// the number cases below.
class RefusedWalkthrough : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedWalkthrough, SaysWhereAndWhat) {
    // The "w" is the name messages begin with; nothing is opened under it.
    auto p = parseWalkthrough(GetParam().text, "w");
    // The whole message is compared, so a change of wording in the parser has to be made in the
    // cases too.
    EXPECT_EQ(p.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedWalkthrough,
    ::testing::Values(
        Refused{"on open H milk\n", "w: no \"level\" line"},
        Refused{"level L\n    tap x\n", "w:2: an action before the first \"on\""},
        Refused{"level L\non open H\n", "w:2: open needs an asker and a wish"},
        Refused{"level L\non sometimes\n", "w:2: unknown condition \"sometimes\""},
        Refused{"level L\non popup now\n", "w:2: unexpected \"now\" after the condition"},
        Refused{"level L\non popup\n    rub face\n", "w:3: rub takes an instance path and a count"},
        Refused{"level L\non popup\n    drag a\n", "w:3: drag takes at least 2 instance paths"},
        Refused{"level L\non popup\n    until frame a x\n", "w:3: bad frame \"x\""},
        Refused{"level L\non popup\n    jump a\n", "w:3: unknown action \"jump\""},
        Refused{"level L\nlevel M\n", "w:2: a second \"level\" line"},
        Refused{"level L\nend\n", "w:2: \"end\" without an \"any\" block"},
        Refused{"level L\nany popup\n", "w:2: any takes \"until\" and the condition that ends the block"},
        Refused{"level L\nany until popup\nend\n", "w:3: an \"any\" block without entries"},
        Refused{"level L\nany until popup\nany until popup\n", "w:3: an \"any\" block inside another"},
        Refused{"level L\nany until popup\non popup\n", "w:2: an \"any\" block without its \"end\""},
        Refused{"level L\non popup and\n", "w:2: a condition is missing"},
        Refused{"level L\nnumber 0\n", "w:2: number takes the level number the walkthrough plays under"},
        Refused{"level L\nvisit second\n", "w:2: visit takes \"first\" or \"return\""},
        Refused{"level L\ntap x\n", "w:2: unknown line \"tap\" (actions are indented under an \"on\" line)"},
        // What a message quotes from the file: control bytes escaped, at most 200 characters of a word.
        Refused{"level L\non popup\n    jump\x1b]0;title\x07\n",
                "w:3: unknown action \"jump\\x1b]0;title\\x07\""},
        Refused{"level L\non popup \x1b[2J\n", "w:2: unexpected \"\\x1b[2J\" after the condition"},
        Refused{"level L\non " + kLongWord + "\n",
                "w:2: unknown condition \"" + kLongWord.substr(100) + "\"..."},
        Refused{"level L\non popup\n    until frame a " + kLongWord + "\n",
                "w:3: bad frame \"" + kLongWord.substr(100) + "\"..."}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Every number a walkthrough line gives is read whole, and a fractional one finite, when the file is read:
// a bad one is a line of the file, before any play. Strategies check their own words.
class NumbersInWalkthroughs : public ::testing::TestWithParam<Refused> {
protected:
    // Runs once before the suite's first case. A strategy's words are checked by the strategy, so
    // it has to be registered before a line is parsed; a name the parser does not know passes, as
    // faceGame does in the first test.
    static void SetUpTestSuite() { registerSkillGames(); }
};

TEST_P(NumbersInWalkthroughs, AreReadWholeWhenTheFileIsRead) {
    auto p = parseWalkthrough("level L\non popup\n    " + GetParam().text + "\n", "w");
    // The prefix is added for refusals only, as an accepted line must leave the error empty. The
    // text goes into the failure message because a case's name is just its index.
    EXPECT_EQ(p.error, GetParam().error.empty() ? "" : "w:3: " + GetParam().error) << GetParam().text;
}

// The refused spellings are ones a lenient reader would take: "5x" as 5, "0x10" as 16, "1e999" as
// infinity. A strategy's number of frames may be negative and fractional (-2.5), while wait, rub
// and max take whole counts, so "3.0" and "1e3" fail there. 99999999999 is beyond a 32-bit int and
// is refused, not cut down. A window may be one frame long (13-13) but may not run backwards
// (10-8) or begin at 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, NumbersInWalkthroughs,
    ::testing::Values(Refused{"strategy shootMovingTarget pip basket 5", ""},
                      Refused{"strategy shootMovingTarget pip basket -2.5", ""},
                      Refused{"strategy shootMovingTarget pip basket abc",
                              "shootMovingTarget takes a number of frames, got \"abc\""},
                      Refused{"strategy shootMovingTarget pip basket 1e999",
                              "shootMovingTarget takes a number of frames, got \"1e999\""},
                      Refused{"strategy shootMovingTarget pip basket 5x",
                              "shootMovingTarget takes a number of frames, got \"5x\""},
                      Refused{"strategy shootMovingTarget pip basket nan",
                              "shootMovingTarget takes a number of frames, got \"nan\""},
                      Refused{"strategy shootMovingTarget pip basket inf",
                              "shootMovingTarget takes a number of frames, got \"inf\""},
                      Refused{"strategy shootMovingTarget pip basket +5",
                              "shootMovingTarget takes a number of frames, got \"+5\""},
                      Refused{"strategy shootMovingTarget pip basket 0x10",
                              "shootMovingTarget takes a number of frames, got \"0x10\""},
                      Refused{"strategy shootMovingTarget pip basket",
                              "shootMovingTarget takes a launcher, a target and a number of frames"},
                      Refused{"strategy stopOnFace M btn strip 8-10=fr_2 13-13=fr_3", ""},
                      Refused{"strategy stopOnFace M btn strip",
                              "stopOnFace takes an asker, a button, a strip and windows FROM-TO=FACE"},
                      Refused{"strategy stopOnFace M btn strip 8-10=fr_2 8-10",
                              "stopOnFace takes windows FROM-TO=FACE (frames "
                              "from 1, FROM at most TO), got \"8-10\""},
                      Refused{"strategy stopOnFace M btn strip 8=fr",
                              "stopOnFace takes windows FROM-TO=FACE (frames from 1, "
                              "FROM at most TO), got \"8=fr\""},
                      Refused{"strategy stopOnFace M btn strip 8-10=",
                              "stopOnFace takes windows FROM-TO=FACE (frames from 1, "
                              "FROM at most TO), got \"8-10=\""},
                      Refused{"strategy stopOnFace M btn strip 8x-10=fr",
                              "stopOnFace takes windows FROM-TO=FACE (frames from "
                              "1, FROM at most TO), got \"8x-10=fr\""},
                      Refused{"strategy stopOnFace M btn strip 8--10=fr",
                              "stopOnFace takes windows FROM-TO=FACE (frames from "
                              "1, FROM at most TO), got \"8--10=fr\""},
                      Refused{"strategy stopOnFace M btn strip 10-8=fr",
                              "stopOnFace takes windows FROM-TO=FACE (frames from "
                              "1, FROM at most TO), got \"10-8=fr\""},
                      Refused{"strategy stopOnFace M btn strip 0-8=fr",
                              "stopOnFace takes windows FROM-TO=FACE (frames from "
                              "1, FROM at most TO), got \"0-8=fr\""},
                      Refused{"strategy stopOnFace M btn strip 1-99999999999=fr",
                              "stopOnFace takes windows FROM-TO=FACE "
                              "(frames from 1, FROM at most TO), got "
                              "\"1-99999999999=fr\""},
                      Refused{"wait 5x", "wait takes a number of frames"},
                      Refused{"wait +5", "wait takes a number of frames"},
                      Refused{"wait 99999999999", "wait takes a number of frames"},
                      Refused{"rub face 3.0", "rub takes an instance path and a count"},
                      Refused{"until popup max 1e3", "bad maximum \"1e3\""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// An episode's folder holds its flow and its walkthroughs: one that cannot be read, such as a link that
// leads back to itself, is a line that names it, not an error of the file system.
TEST(Walkthrough, AnEntryThatCannotBeReadIsNamed) {
    const cwtest::ScratchFolder scratch("looped_walkthroughs");
    const std::filesystem::path& dir = scratch.path();
    std::filesystem::create_directories(dir / "e");
    // The least flow that loads, so that no fault of its own can hide the one tested. The unnamed
    // stream closes its file at the end of the statement, before anything reads it. The folder is
    // "e" although the episode is asked for as "E".
    std::ofstream(dir / "e" / "flow") << "episode E\nthumbnail menu.E\nwon w\nlost l\n";
    std::ofstream(dir / "e" / "level1") << "level L\non popup\n    wait 1\n";
    // A relative target is looked up from the link's own folder, so "level2" leads to itself and
    // cannot be opened.
    std::filesystem::create_symlink("level2", dir / "e" / "level2");
    EXPECT_EQ(loadEpisode(dir.string(), "E").error,
              (dir / "e" / "level2").string() + ": cannot read the walkthrough");
    // Removes the link itself without following it. That the same folder then loads shows that the
    // link alone was refused.
    std::filesystem::remove(dir / "e" / "level2");
    EXPECT_EQ(loadEpisode(dir.string(), "E").error, "");
}

// A walkthrough is bounded as a test script is: at most 1000000 lines that hold words, and 16 MiB.
TEST(Walkthrough, LongWalkthroughsStayWithinBounds) {
    std::string most = "level L\non popup\n";
    // Starts at 2 for the two lines already there: 999998 more make exactly 1000000. At 11 bytes
    // each they come to about 11 million bytes, below 16 MiB, so the bound on lines is met on its
    // own.
    for (int i = 2; i < 1000000; ++i)
        most += "    wait 1\n";
    EXPECT_EQ(parseWalkthrough(most, "w").error, "");
    EXPECT_EQ(parseWalkthrough(most + "\n# a comment\n    wait 1\n", "w").error,
              "w:1000003: more than 1000000 lines");

    const cwtest::ScratchFolder scratch("big_walkthroughs");
    const std::filesystem::path& dir = scratch.path();
    std::ofstream(dir / "host") << "menu m\n";
    // Grows the file to 16777217 bytes, one more than allowed, without writing them out; the added
    // part reads as zeros.
    std::filesystem::resize_file(dir / "host", (16u << 20) + 1);
    EXPECT_EQ(loadHost(dir.string()).error,
              (dir / "host").string() + ": the walkthrough has 16777217 bytes; at most 16777216");
    // With the file gone, the same call has to name the path as unreadable, not report a size.
    std::filesystem::remove(dir / "host");
    EXPECT_EQ(loadHost(dir.string()).error, (dir / "host").string() + ": cannot read the walkthrough");
}

TEST(Flow, NeedsItsEpisodeThumbnailAndEndScreens) {
    auto p = parseFlow("episode E\nthumbnail menu.E\ntap welcome.play start\ntap card.go\nwon youWin\n", "f");
    // A line that is missing altogether has no place in the file, so the message carries the name
    // without a number.
    EXPECT_EQ(p.error, "f: no \"lost\" line");
    p = parseFlow(
        "episode E\nthumbnail menu.E\ntap welcome.play start\ntap card.go\nwon youWin\nlost youLose\n", "f");
    ASSERT_EQ(p.error, "");
    ASSERT_EQ(p.flow.taps.size(), 2u);
    // Only the tap marked "start" begins the first level; the other is a plain step, and both keep
    // their file order.
    EXPECT_TRUE(p.flow.taps[0].starts);
    EXPECT_FALSE(p.flow.taps[1].starts);
    // This text lacks its thumbnail and end screens as well: the bad line is reported before what
    // is missing from the whole.
    EXPECT_EQ(parseFlow("episode E\ntap a later\n", "f").error,
              "f:2: tap takes an instance path, and \"start\" for the tap that starts the first level");
}

// A scene class met more than once: the walkthrough that fits its level number and visit, the one that
// names most of them first.
TEST(ChooseWalkthrough, ByClassNumberAndVisit) {
    std::vector<Walkthrough> all;
    // Runs parallel to the texts below, so a text added there needs a name here.
    const char* files[] = {"w0", "w1", "w2", "w3", "w4"};
    for (const char* text : {"level Room\n", "level Room\nvisit return\n", "level Room\nnumber 3\n",
                             "level Room\nnumber 3\nvisit return\n", "level Bath\nnumber 2\n"}) {
        // all.size() is the number of texts read so far and so the index of this one's name, which
        // holds because the push_back comes after the parse.
        auto p = parseWalkthrough(text, files[all.size()]);
        ASSERT_EQ(p.error, "");
        all.push_back(p.walkthrough);
    }
    struct Case {
        SceneKey scene;
        const char* file; // "" for none
    };
    // A walkthrough without a number or visit fits any. Room 3 on a return fits w0 to w3, and w3
    // wins by naming both; Room 1 on a return fits w0 and w1, and w1 wins by its visit. A number
    // that is named has to match: Bath 1 gets nothing, although w4 is of its class.
    for (const Case& c :
         {Case{{"Room", 1, false}, "w0"}, Case{{"Room", 1, true}, "w1"}, Case{{"Room", 3, false}, "w2"},
          Case{{"Room", 3, true}, "w3"}, Case{{"Bath", 2, false}, "w4"}, Case{{"Bath", 1, false}, ""},
          Case{{"Hall", 1, false}, ""}}) {
        // Null where nothing fits, which the comparison below turns into the empty name.
        const Walkthrough* w = chooseWalkthrough(all, c.scene);
        EXPECT_EQ(w ? w->file : "", c.file)
            << c.scene.symbol << " " << c.scene.number << " " << c.scene.returning;
    }
}

// The walkthroughs in the tree all read.
TEST(TheTree, EveryEpisodeFolderParses) {
    auto host = loadHost(defaultDir());
    ASSERT_EQ(host.error, "");
    // The host file names no episodes: they are the host menu's, the first game with no module first.
    EXPECT_EQ(host.host.episodes,
              std::vector<std::string>(shell::SWCClass::gamelist.begin(), shell::SWCClass::gamelist.end()));
    int episodes = 0;
    for (const auto& name : host.host.episodes) {
        // The menu may offer games that have no walkthroughs here; those are passed over and not
        // counted.
        if (!hasEpisode(defaultDir(), name)) continue;
        auto flow = loadEpisode(defaultDir(), name);
        // EXPECT and not ASSERT, so that one run names every folder that does not read.
        EXPECT_EQ(flow.error, "") << name;
        EXPECT_FALSE(flow.flow.walkthroughs.empty()) << name;
        ++episodes;
    }
    // Were every name passed over, the loop would have checked nothing and the test would still
    // succeed; the count rules that out.
    EXPECT_GE(episodes, 1);
}

} // namespace
