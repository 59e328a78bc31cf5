// The automatic player's engine on a real level: a walkthrough that goes wrong is reported with its file
// and line (a trigger that never comes, a tap on a covered instance, a wrong drop), and a named strategy
// plays through the same pointer path.

#include "KitchenRun.hpp"

#include "app/autoplay/LevelRunner.hpp"
#include "app/autoplay/Strategy.hpp"

#include "runtime/Diagnostics.hpp"

namespace cwtest {
namespace {

using app::autoplay::LevelRunner;
using app::autoplay::parseWalkthrough;

class Engine : public KitchenRun {
protected:
    // Runs a walkthrough given as text on the running level until it has nothing more to do; the
    // problems it reports are collected instead of failing the test.
    std::vector<std::string> run(const std::string& text, int stuckFrames = 1500) {
        auto parsed = parseWalkthrough(text, "inline");
        EXPECT_EQ(parsed.error, "");
        walkthrough_ = parsed.walkthrough;
        LevelRunner::Limits limits;
        limits.stuckFrames = stuckFrames;
        LevelRunner runner(walkthrough_, limits);
        std::vector<std::string> problems;
        auto previous = rt::setProblemHandler([&](const std::string& m) { problems.push_back(m); });
        for (int i = 0; i < 5000 && runner.gap(level()); ++i)
            tick();
        rt::setProblemHandler(previous);
        return problems;
    }

private:
    app::autoplay::Walkthrough walkthrough_;
};

TEST_F(Engine, ATriggerThatNeverComesIsReportedWithItsLine) {
    ASSERT_TRUE(enterLevel(1, 0));
    auto problems =
        run("level Step1_Cookaroo\non open H wantVideoGame\n    tap iPad\n    tap baby1\non open H nothing\n",
            40);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("inline:5: waited 40 frames for \"open H nothing\""), std::string::npos)
        << problems[0];
    EXPECT_NE(problems[0].find("H's wish is \"wantcarRufo\""), std::string::npos) << problems[0];
}

TEST_F(Engine, ATapOnACoveredInstanceIsReported) {
    // In the fridge close-up the brother in the kitchen lies under the close-up, which takes taps as a
    // whole.
    ASSERT_TRUE(enterLevel(2, 3, [this] { return open("H", "openFreeze"); }));
    auto problems = run("level Step2_Cookaroo\non open H openFreeze\n    tap rufo\n");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("inline:3: rufo is covered by"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("babyZoom"), std::string::npos) << problems[0];
}

TEST_F(Engine, AWrongDropIsReported) {
    ASSERT_TRUE(enterLevel(1, 3, [this] { return open("H", "wantBall"); }));
    auto problems = run("level Step1_Cookaroo\non open H wantBall\n    tap ball\n    tap rufo\n");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("inline:4: the tap on \"rufo\" was a wrong drop"), std::string::npos)
        << problems[0];
}

// What a problem quotes from the walkthrough is printable, and at most 200 characters of it.
TEST_F(Engine, AProblemQuotesTheWalkthroughPrintableAndShort) {
    ASSERT_TRUE(enterLevel(1, 0));
    const std::string path = "\x1b[2J" + std::string(300, 'x');
    const std::string quoted = "\"\\x1b[2J" + std::string(196, 'x') + "\"...";
    const struct {
        std::string action, problem;
    } cases[] = {
        {"tap " + path, "the level has no " + quoted},
        {"until visible " + path + " max 1", "waited 1 frames for \"visible \\x1b[2J" +
                                                 std::string(188, 'x') + "\"...; " + quoted +
                                                 " is not there"},
    };
    for (const auto& c : cases) {
        auto problems = run("level Step1_Cookaroo\non carrying nothing\n    " + c.action + "\n");
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0], "autoplay: inline:3: " + c.problem);
    }
}

// A strategy that taps its arguments in turn, one a gap.
class TapInTurn : public app::autoplay::Strategy {
public:
    bool gap(app::autoplay::StrategyContext& c) override {
        if (next_ >= c.args.size()) return false;
        return c.tap(c.args[next_++]);
    }

private:
    std::size_t next_ = 0;
};

TEST_F(Engine, AStrategyPlaysThroughTheSamePointerPath) {
    app::autoplay::registerStrategy("tapInTurn", [](const auto&) { return std::make_unique<TapInTurn>(); });
    ASSERT_TRUE(enterLevel(1, 0));
    auto problems = run("level Step1_Cookaroo\non open H wantVideoGame\n    strategy tapInTurn iPad baby1\n"
                        "on open H wantcarRufo\n");
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(kit().gameScore(), 100);
    EXPECT_EQ(label("baby1"), "playWithIPad");
}

} // namespace
} // namespace cwtest
