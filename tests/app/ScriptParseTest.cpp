/*
 * Checks that parseScript turns script text into a list of commands, or into one error and an
 * empty list. The tests go from the fields of well-formed commands to the wording of errors, the
 * escaping of unprintable bytes and the limits on length. The limit on a file's size is checked
 * through loadScript with a real file in a scratch folder.
 */
#include "app/Script.hpp"
#include "tests/support/ScratchFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using app::Expectation;
using app::ScriptCommand;

TEST(ScriptParse, ReadsEveryCommand) {
    // The comment line and the blank line give no command, so these thirteen lines make eleven
    // commands.
    const char* text = "# a comment line\n"
                       "\n"
                       "wait 3   # a trailing comment\n"
                       "tap menu.start\n"
                       "move pad 4\n"
                       "tapat 10.5 20\n"
                       "key back\n"
                       "answer no\n"
                       "expect text status \"a \\\"quoted\\\" # text\"\n"
                       "expect frame counter 2\n"
                       "until label spinner half max 40\n"
                       "until expect opened \"https://x.org/\"\n"
                       "expect exit 3\n";
    app::Script s = app::parseScript(text, "t.script");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.commands.size(), 11u);
    const auto& c = s.commands;
    EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Wait);
    EXPECT_EQ(c[0].count, 3u);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].path, "menu.start");
    EXPECT_EQ(c[2].count, 4u);
    EXPECT_DOUBLE_EQ(c[3].x, 10.5);
    // The word after answer is kept in path, the same field that holds an instance path for tap.
    EXPECT_EQ(c[5].path, "no");
    EXPECT_EQ(c[6].expect.kind, Expectation::Kind::Text);
    // Inside quotes a backslash keeps the quote mark as text, and # does not start a comment.
    EXPECT_EQ(c[6].expect.value, "a \"quoted\" # text");
    EXPECT_EQ(c[7].expect.frame, 2);
    EXPECT_EQ(c[8].kind, ScriptCommand::Kind::Until);
    EXPECT_EQ(c[8].expect.value, "half");
    EXPECT_EQ(c[8].count, 40u);
    // The word expect may follow until without changing its meaning, and an until without max gets
    // the default bound.
    EXPECT_EQ(c[9].expect.subject, "https://x.org/");
    EXPECT_EQ(c[9].count, app::UNTIL_DEFAULT_MAX);
    EXPECT_EQ(c[10].kind, ScriptCommand::Kind::ExpectExit);
    EXPECT_EQ(c[10].exitCode, 3);
    // Codes in a script run from 0 to 255, so -1 cannot be mistaken for one of them.
    EXPECT_EQ(app::parseScript("expect exit\n", "t").commands.at(0).exitCode, -1) << "any code";
}

TEST(ScriptParse, ErrorsNameFileLineAndProblem) {
    // Some rows give only the start of the message, which is enough for the prefix check below.
    // The large numbers probe different limits: 4294967296 would become 0 if cut to 32 bits, 1e300
    // fits a double but exceeds the allowed range, and 1e999 does not fit a double at all.
    const std::pair<const char*, const char*> cases[] = {
        {"press btn", "unknown command \"press\""},
        {"wait", "\"wait\" takes 1 argument"},
        {"wait -1", "wait must be a whole number from 0 to 1000000000, not \"-1\""},
        {"wait 18446744073709551615", "wait must be a whole number from 0 to 1000000000"},
        {"until visible btn max 18446744073709551615", "max must be a whole number from 1 to 1000000000"},
        {"move pad 0", "the number of moves must be a whole number from 1 to 1000000000, not \"0\""},
        {"move pad 4294967296", "the number of moves must be a whole number from 1 to 1000000000"},
        {"tapat nan inf", "\"nan\" is not a number from -1000000 to 1000000"},
        {"tapat 10 1e300", "\"1e300\" is not a number"},
        {"tap a..b", "empty name in instance path \"a..b\""},
        {"tapat 10 x", "\"x\" is not a number"},
        {"tapat 5x 10", "\"5x\" is not a number"},
        {"tapat 10 1e999", "\"1e999\" is not a number"},
        {"tapat 10 -inf", "\"-inf\" is not a number"},
        {"tapat 0x10 10", "\"0x10\" is not a number"},
        {"wait 5x", "wait must be a whole number from 0 to 1000000000, not \"5x\""},
        {"expect volume music 0.5x", "\"0.5x\" is not a number"},
        {"key home", "unknown key \"home\" (only back)"},
        {"answer maybe", "answer yes or no, not \"maybe\""},
        {"expect", "missing expectation"},
        {"expect colour btn red", "unknown expectation \"colour\""},
        {"expect frame counter", "\"frame\" needs 2 arguments"},
        {"expect frame counter 0", "a frame must be a whole number from 1 to 1000000000, not \"0\""},
        {"expect visible btn now", "unexpected words after the expectation"},
        {"until visible btn max", "after the expectation only \"max N\" may follow"},
        {"expect text status \"open", "unterminated quoted text"},
        {"expect exit 256", "an exit code lies between 0 and 255, not 256"},
        {"expect exit 0 now", "\"expect exit\" takes at most an exit code"},
    };
    for (const auto& [line, problem] : cases) {
        app::Script s = app::parseScript(std::string("wait 1\n").append(line).append("\n"), "t.script");
        // rfind from position 0 can match only at the very start, so a result of 0 means the error
        // begins with the expected text.
        EXPECT_EQ(s.error.rfind(std::string("t.script:2: ") + problem, 0), 0u) << line << " gave " << s.error;
        EXPECT_TRUE(s.commands.empty()) << line;
    }
}

// Bytes a terminal would act on, and a NUL, are shown escaped and do not cut the message short.
TEST(ScriptParse, BadBytesAreShownEscapedOnOneLine) {
    // The length 15 counts the NUL and the newline; without it the string would stop at the NUL.
    app::Script s = app::parseScript(std::string("press\x1b[2J\0tail\n", 15), "t.script");
    EXPECT_EQ(s.error, "t.script:1: unknown command \"press\\x1b[2J\\x00tail\"");
}

// A script is bounded in bytes and commands, and an error quotes at most 200 characters of a word.
TEST(ScriptParse, LongWordsAndLongScriptsStayWithinBounds) {
    const std::string word = "\xc3\xa9" + std::string(300, 'w'); // a two-byte character first
    app::Script s = app::parseScript(word + "\n", "t.script");
    // The limit counts characters, not bytes: the two-byte character and 199 letters make 200
    // characters in 201 bytes.
    EXPECT_EQ(s.error, "t.script:1: unknown command \"\xc3\xa9" + std::string(199, 'w') + "\"...");

    std::string many;
    for (int i = 0; i < 1000001; ++i)
        many += "wait 1\n";
    s = app::parseScript(many, "t.script");
    EXPECT_EQ(s.error, "t.script:1000001: more than 1000000 commands");
    EXPECT_TRUE(s.commands.empty());
    // Dropping the first 7 characters removes exactly one "wait 1" line and leaves the largest
    // accepted number of commands.
    EXPECT_EQ(app::parseScript(many.substr(7), "t.script").commands.size(), 1000000u);

    const cwtest::ScratchFolder dir("big_script");
    const std::filesystem::path big = dir / "big.script";
    std::ofstream(big) << "wait 1\n";
    // Extends the file without writing its contents: 16 * 1048576 + 1 = 16777217 bytes, one over
    // the limit.
    std::filesystem::resize_file(big, (16u << 20) + 1);
    EXPECT_EQ(app::loadScript(big.string()).error,
              big.string() + ": the script has 16777217 bytes; at most 16777216");
}

} // namespace
