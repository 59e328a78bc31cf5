/*
 * Checks app::RepeatedPlay with small scripted players in place of real ones. play() hands it a
 * first player and a factory for the later ones, calls gap() until it returns false, and records
 * the players made, the gaps, the printed text and the exit code.
 */
#include "app/RepeatedPlay.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

// A pass that ends after a few gaps with the exit code it was given.
class Pass : public app::AutoPlayer {
public:
    Pass(int gaps, int code) : gaps_(gaps), code_(code) {}
    // With 2 gaps the answers are true, true, false.
    bool gap() override { return gaps_-- > 0; }
    int exitCode() const override { return code_; }
    bool cutShort(std::uint64_t) override { return gaps_ > 0; }

private:
    int gaps_, code_;
};

struct Passes {
    int made = 0, gaps = 0;
    std::string out;
    int code = 0;
};

// Plays `passes` passes whose exit codes are `codes` in turn (0 once they run out).
Passes play(int passes, std::vector<int> codes) {
    Passes run;
    // Captures run by reference, so a copy of this factory still counts into the same run; the
    // first player, made below, is counted too.
    auto next = [&]() -> std::unique_ptr<app::AutoPlayer> {
        const int code = run.made < static_cast<int>(codes.size()) ? codes[run.made] : 0;
        ++run.made;
        return std::make_unique<Pass>(2, code);
    };
    std::ostringstream out;
    app::RepeatedPlay repeated(next(), next, passes, out);
    // The bound of 100 keeps a repeat that never ends from hanging the test.
    while (repeated.gap() && run.gaps < 100)
        ++run.gaps;
    run.out = out.str();
    run.code = repeated.exitCode();
    return run;
}

TEST(RepeatedPlay, PlaysEachPassWithAFreshPlayerAndSaysTheMemoryOfEach) {
    const Passes run = play(3, {});
    EXPECT_EQ(run.made, 3);
    EXPECT_EQ(run.gaps, 6) << "the next pass goes on in the gap the last one ended in";
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(run.out.starts_with("cradlewee: 3 passes, peak resident memory ")) << run.out;
    // One heap figure per pass.
    const std::string figures = run.out.substr(run.out.find("after each pass"));
    // Three figures are separated by two commas.
    EXPECT_EQ(std::count(figures.begin(), figures.end(), ','), 2) << run.out;
    EXPECT_TRUE(run.out.ends_with(" MiB\n")) << run.out;
}

TEST(RepeatedPlay, AFailedPassEndsTheRepeatsWithItsCode) {
    const Passes run = play(5, {0, 1, 0});
    // The second pass ends with 1, so the other three are never made.
    EXPECT_EQ(run.made, 2);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.out.find("2 passes"), std::string::npos) << run.out;
}

} // namespace
