// The whole Cookaroo played by the automatic player from the host menu: four levels won, the won
// screen, and the won screen's hand-back to the menu 60 frames after it appears.

#include "KitchenRun.hpp"

namespace cwtest {
namespace {

using app::autoplay::LevelResult;

// What the stand-in art's timing gives: every level scores all its serves (100 each); the bonus is the
// seconds left times the level's factor, capped at the score minus 50 where it would reach the score
// (level 4 finishes with 138 seconds or more left: 1104 reaches 1100, so 1050).
struct Expected {
    int level, score, bonus, rating;
};
constexpr Expected EXPECTED[] = {
    {1, 1200, 1192, 3}, // 149 s left x 8
    {2, 2500, 1440, 3}, // 144 s x 10
    {3, 1500, 1470, 3}, // 147 s x 10
    {4, 1100, 1050, 3}, // the cap
};

class EpisodePlay : public KitchenRun {};

TEST_F(EpisodePlay, WinsAllFourLevelsFromTheMenuAndHandsBackToTheMenu) {
    app::autoplay::PlayOptions o;
    o.episode = "Cookaroo";
    int wonAt = -1, frames = 0, menuAt = -1;
    ASSERT_TRUE(play(o, [&] {
        ++frames;
        if (wonAt < 0 && onStage("youWin")) wonAt = frames;
        if (wonAt >= 0 && menuAt < 0 && onStage("btn_Games")) menuAt = frames;
        return false; // on to the player's end
    }));
    EXPECT_EQ(player->exitCode(), 0) << out.str() << err.str();
    ASSERT_EQ(player->results().size(), 1u);
    const auto& episode = player->results().front();
    EXPECT_TRUE(episode.won);
    ASSERT_EQ(episode.levels.size(), 4u);
    int total = 0;
    for (const Expected& e : EXPECTED) {
        const LevelResult& r = episode.levels[static_cast<std::size_t>(e.level - 1)];
        EXPECT_TRUE(r.won) << "level " << e.level;
        EXPECT_EQ(r.level, e.level);
        EXPECT_EQ(r.score, e.score) << "level " << e.level;
        EXPECT_EQ(r.bonus, e.bonus) << "level " << e.level;
        EXPECT_EQ(r.rating, e.rating) << "level " << e.level;
        total += e.score + e.bonus;
    }
    // The won screen, shown by the Next tap in a gap, hands back to the host menu on its 60th count: in
    // the 60th tick it is up.
    ASSERT_GE(wonAt, 0);
    ASSERT_GE(menuAt, 0);
    EXPECT_EQ(menuAt - wonAt + 1, 60);
    EXPECT_NE(out.str().find("Cookaroo level 4: won, 1100 points + 1050 time bonus, 3 stars"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("Cookaroo total: 4 of 4 levels won, " + std::to_string(total) + " points"),
              std::string::npos)
        << out.str();
}

} // namespace
} // namespace cwtest
