// The level-up popup of the kitchen levels: closed and hidden at rest, it comes in without taking taps,
// rests on "end", and its stars stop after the rating; its buttons act only once the stars are shown.

#include "KitchenRun.hpp"
#include "tests/kit/PartsForTests.hpp"

namespace cwtest {
namespace {

struct PopupCase {
    int secondsLeft;
    int stars;
    int starsStopOn; // the star clip's frame once it has stopped
};

class Popup : public KitchenRun, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(Popup, ItsButtonsWaitForTheStarsOfTheRating) {
    const PopupCase& c = GetParam();
    ASSERT_TRUE(enterLevel(4, 11, [this] { return label("baby1") == "endLaugh"; }));
    EXPECT_FALSE(level().find("levelUp")->visible) << "at rest the popup is hidden";
    scoreboardOf(kit()).setClock(c.secondsLeft, 0); // the last happy pause is shorter than a clock second
    ASSERT_TRUE(tickUntil([this] { return frame("levelUp") == 2; }, 40));
    tap("levelUp.scoreBox.btnNext"); // coming in: it takes no taps
    EXPECT_EQ(label("levelUp"), "");
    ASSERT_TRUE(tickUntil([this] { return label("levelUp") == "end"; }, 30));
    EXPECT_EQ(statics().star, c.stars);
    tap("levelUp.scoreBox.btnNext"); // the stars are still coming
    ASSERT_TRUE(level()) << "Next acted before the stars were shown";
    ASSERT_TRUE(tickUntil([this] { return statics().starFlag; }, 30));
    tick(3);
    EXPECT_EQ(frame("levelUp.scoreBox.starAnim"), c.starsStopOn);
    tap("levelUp.scoreBox.btnNext");
    EXPECT_FALSE(statics().starFlag);
    EXPECT_TRUE(onStage("youWin")) << "after the last level Next shows the won screen";
}

// The won screen's stars open the same gate; the hand-back to the menu ends the visit and must close it,
// or the next visit's first popup would take Next before its stars have shown.
TEST_F(KitchenRun, AReturnVisitsFirstPopupWaitsForItsStars) {
    auto popupTakesNextOnlyAfterItsStars = [this](const char* visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(enterLevel(4, 11, [this] { return label("baby1") == "endLaugh"; }));
        scoreboardOf(kit()).setClock(60, 0);
        ASSERT_TRUE(tickUntil([this] { return label("levelUp") == "end"; }, 80));
        tap("levelUp.scoreBox.btnNext");
        ASSERT_TRUE(level()) << "Next acted before the popup's stars were shown";
        ASSERT_TRUE(tickUntil([this] { return statics().starFlag; }, 30));
        tick(3);
        tap("levelUp.scoreBox.btnNext");
        ASSERT_TRUE(onStage("youWin"));
    };
    popupTakesNextOnlyAfterItsStars("first visit");
    ASSERT_TRUE(tickUntil([this] { return statics().starFlag; }, 300)) << "the won screen's stars";
    ASSERT_TRUE(tickUntil([this] { return onStage("btn_Games"); }, 3000)) << "the hand-back to the menu";
    popupTakesNextOnlyAfterItsStars("return visit");
}

INSTANTIATE_TEST_SUITE_P(Ratings, Popup,
                         ::testing::Values(PopupCase{10, 1, 6}, PopupCase{20, 2, 11}, PopupCase{60, 3, 18}),
                         [](const auto& info) { return std::to_string(info.param.stars) + "Stars"; });

} // namespace
} // namespace cwtest
