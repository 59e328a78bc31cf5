// What the episode's kit row gives each of its four levels: the pause button pressed and released by
// levels 1 and 2 only, the popup's Next button kept "unlocked" by levels 3 and 4 only, a pause that the
// level's clips do not stop, and the pause button refused while something is carried.

#include "KinfoldFixture.hpp"

namespace kftest {
namespace {

struct RowCase {
    int level;
    bool pressesPause; // btnPause shows frame 2 once pressed, and frame 1 again after the resume
    bool unlocksNext;  // the popup's Next button rests on "unlocked"
};
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class KitRow : public KinfoldFixture, public ::testing::WithParamInterface<RowCase> {};

TEST_P(KitRow, PauseAndNextButtonsAsTheLevelHasThem) {
    startLevel(GetParam().level, seedDrawing(0));
    ticks(2);
    EXPECT_EQ(labelOf("levelUp.scoreBox.btnNext"), GetParam().unlocksNext ? "unlocked" : "locked");
    tapLevel("btnPause");
    EXPECT_TRUE(statics().Paused);
    EXPECT_TRUE(doc().pauseScreen);
    EXPECT_EQ(clipOf("btnPause").currentFrame(), GetParam().pressesPause ? 2 : 1);
    const int clock = kit().levelTime();
    ticks(60);
    EXPECT_EQ(kit().levelTime(), clock) << "the clock stands still while paused";
    doc().unpauseGame();
    ticks(1);
    EXPECT_FALSE(statics().Paused);
    EXPECT_EQ(clipOf("btnPause").currentFrame(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinfold, KitRow,
                         ::testing::Values(RowCase{1, true, false}, RowCase{2, true, false},
                                           RowCase{3, false, true}, RowCase{4, false, true}),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });

TEST_F(KinfoldFixture, ThePauseButtonIsRefusedWhileACopyIsCarried) {
    startLevel(2, seedDrawing(0));
    ASSERT_TRUE(until([&] { return kit().wants(asker("H"), "wantBib"); }));
    tapLevel("bib");
    ASSERT_TRUE(kit().carries("Dbib"));
    perform(drop("btnPause"));
    EXPECT_FALSE(statics().Paused);
    EXPECT_TRUE(kit().returning()) << "the tap is a wrong drop";
}

} // namespace
} // namespace kftest
