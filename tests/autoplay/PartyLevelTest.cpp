// A player level played in several scenes (the party's living room, card house and living room again):
// the hand-overs between its scenes are neither level ends nor losses, and a loss in a later scene
// reads the player level's total, with its frames counted from the first scene.

#include "../cookaroo/KitchenRun.hpp"

namespace cwtest {
namespace {

class PartyLevel : public KitchenRun {};

TEST_F(PartyLevel, AHandOverIsNoLevelEndAndALossReadsThePlayerLevelsTotal) {
    app::autoplay::PlayOptions o;
    o.episode = "Festoria";
    o.level = 1;
    o.limits.entries = 4; // the living room's four wishes, then the card house's four cards only
    ASSERT_TRUE(play(o, {}, 12000)) << out.str() << err.str();
    ASSERT_TRUE(onStage("youLose"));
    ASSERT_EQ(player->results().size(), 1u);
    ASSERT_EQ(player->results().front().levels.size(), 1u) << out.str();
    const auto& r = player->results().front().levels.front();
    EXPECT_EQ(r.level, 1);
    EXPECT_FALSE(r.won);
    EXPECT_EQ(r.score, 800) << "four wishes in the living room, four cards in the house";
    EXPECT_EQ(statics().totalScore[1], 800);
    // The clock of 300 seconds at 25 frames runs over both scenes.
    EXPECT_NEAR(static_cast<double>(r.frames), 7500, 30);
}

} // namespace
} // namespace cwtest
