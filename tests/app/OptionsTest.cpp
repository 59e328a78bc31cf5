/*
 * Checks command-line parsing without starting the program. parseOptions takes the words as a list
 * and returns the options together with an error text, which is empty when the words are accepted.
 * One test reads values and defaults, the other pins the wording of refusals.
 */
#include "app/Options.hpp"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

TEST(Options, ReadsValuesAndDefaults) {
    app::ParsedOptions p =
        app::parseOptions({"--seed", "42", "--frames", "10", "--autoplay", "--shots", "d"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.seed, 42u);
    EXPECT_EQ(p.options.frames, 10u);
    EXPECT_EQ(p.options.autoplay, "all"); // an option after --autoplay is not its episode
    EXPECT_EQ(p.options.shotsDir, "d");
    EXPECT_FALSE(p.options.runsHeadless());
    EXPECT_EQ(app::parseOptions({"--autoplay", "Cookaroo"}).options.autoplay, "Cookaroo");
    // Scripts and the monkey need the recording services.
    EXPECT_TRUE(app::parseOptions({"--script", "s"}).options.runsHeadless());
    EXPECT_TRUE(app::parseOptions({"--monkey", "5"}).options.runsHeadless());
    EXPECT_EQ(app::parseOptions({"--monkey", "5", "--autoplay", "all"}).error, "") << "the deep monkey";
    // p was parsed without --repeat, so 0 is the default; the option itself accepts only 1 to
    // 1000.
    EXPECT_EQ(p.options.repeat, 0);
    EXPECT_EQ(app::parseOptions({"--repeat", "6", "--autoplay"}).options.repeat, 6);
}

TEST(Options, RejectsWhatCannotRun) {
    // The two long --frames values lie on either side of the 64-bit limit: 18446744073709551615
    // still fits and fails on the frame bound, while one more no longer parses. The explicit
    // length 3 keeps the NUL inside the --seed value.
    const std::pair<Args, std::string> cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-3"}, "--frames: bad value \"-3\""},
        {{"--seed", "12x"}, "--seed: bad value \"12x\""},
        {{"--monkey", "200000000"}, "--monkey: at most 100000000 events"},
        {{"--library", "l.json"}, "--library and --root go together"},
        {{"--classes", "c.so"}, "--classes needs --library"},
        {{"--script", "s", "--monkey", "3"}, "--script excludes --monkey and --autoplay"},
        {{"--script", "s", "--autoplay", "Cookaroo"}, "--script excludes --monkey and --autoplay"},
        {{"--fast"}, "unknown option \"--fast\""},
        {{"--frames", "18446744073709551615"}, "--frames: at most 1000000000 frames"},
        {{"--frames", "18446744073709551616"}, "--frames: bad value \"18446744073709551616\""},
        {{"--seed", std::string("1\0\xff", 3)}, "--seed: bad value \"1\\x00\\xff\""},
        {{"--repeat", "3"}, "--repeat needs --autoplay"},
        {{"--autoplay", "--repeat", "0"}, "--repeat: from 1 to 1000 passes"},
        {{"--autoplay", "Cookaroo", "--level", "100"}, "--level: a level number from 1 to 99"},
        {{std::string("--\x1b[2J")}, "unknown option \"--\\x1b[2J\""},
    };
    // args[0] labels a failure, so a row needs at least one word.
    for (const auto& [args, error] : cases)
        EXPECT_EQ(app::parseOptions(args).error, error) << args[0];
}

} // namespace
