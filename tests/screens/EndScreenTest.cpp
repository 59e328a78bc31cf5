// The won and lost screens: the episode rating from the level ratings, the run's total, and the
// behaviours that hang on them (the star row that opens Play Again, the smiley by rating), with the
// decisions they rest on: CradleweeBaby2 rounds its average to the nearest rating, and
// the party's lost screen works without its score field.

#include "ScreenFixture.hpp"

#include "episode/ScoreRecord.hpp"
#include "runtime/TextField.hpp"
#include "screens/EndScore.hpp"

namespace cwtest {
namespace {

struct RatingCase {
    cw::RatingRule rule;
    std::vector<int> ratings; // star1 .. star4, or the level smileys summed into starCount
    double rating;
};

const RatingCase RATINGS[] = {
    {cw::RatingRule::MeanStarsUp, {3, 3, 3, 2}, 3},
    {cw::RatingRule::MeanStarsUp, {2, 2, 2, 1}, 2},
    {cw::RatingRule::MeanStarsUp, {1, 1, 1, 2}, 2},
    {cw::RatingRule::SmileyUp4, {1, 1, 1, 2}, 2},
    {cw::RatingRule::SmileyUp4, {1, 1, 1, 1}, 1},
    {cw::RatingRule::SmileyUp4, {3, 3, 3, 3}, 3},
    // Five smileys: the average to the nearest whole rating (2.4 is two stars' rating, not three's).
    {cw::RatingRule::SmileyNearest5, {3, 3, 2, 2, 2}, 2},
    {cw::RatingRule::SmileyNearest5, {2, 2, 2, 2, 2}, 2},
    {cw::RatingRule::SmileyNearest5, {2, 2, 2, 1, 1}, 2},
    {cw::RatingRule::SmileyNearest5, {3, 3, 3, 2, 2}, 3},
    {cw::RatingRule::SmileyNearest5, {3, 3, 3, 3, 3}, 3},
    {cw::RatingRule::SmileyNearest5, {1, 1, 1, 1, 2}, 1},
};

TEST(EndScore, RatingsFromTheLevelRatings) {
    cw::EpisodeSettings row;
    for (const RatingCase& c : RATINGS) {
        cw::EpisodeStatics s(row);
        for (std::size_t i = 0; i < c.ratings.size(); ++i) {
            if (i + 1 < s.levelStar.size()) s.levelStar[i + 1] = c.ratings[i];
            s.starCount += c.ratings[i];
        }
        EXPECT_DOUBLE_EQ(cw::runRating(s, c.rule), c.rating) << "starCount " << s.starCount;
    }
    EXPECT_EQ(cw::nearestSmiley(1.5), 1); // a half goes to the better rating
    EXPECT_EQ(cw::nearestSmiley(2.5), 2);
}

// The sum drops the fraction of the whole sum where levels keep their totals in totalScore, of each
// level's total where they keep them in scoreArr; levels past playerLevels are not summed.
TEST(EndScore, TotalsDropTheFraction) {
    cw::EpisodeSettings row;
    cw::EpisodeStatics s(row);
    s.totalScore = {0, 100.5, 200.25, 300, 0.5, 1000};
    EXPECT_EQ(cw::runTotal(row, s), 601);
    row.playerLevels = 5;
    EXPECT_EQ(cw::runTotal(row, s), 1601);
    row.playerLevels = 4;
    row.score.kept = cw::ScoreRecord::Kept::ScoreArr;
    s.scoreArr = {{}, {100, 20, 120.9}, {200, 0, 200}, {0, 0, 0}, {50, 5, 55}, {1, 1, 2}};
    EXPECT_EQ(cw::runTotal(row, s), 375);
    s.scoreArr.clear();
    EXPECT_EQ(cw::runTotal(row, s), 0);
}

// Every episode's won screen prints what its levels recorded: each player level's total written as the
// level end writes it, summed by the screen into its field (and, where the episode keeps it there, into
// the static finalScore).
class EveryEpisodesTotal : public ScreenFixture, public ::testing::WithParamInterface<cw::EpisodeId> {};

TEST_P(EveryEpisodesTotal, TheWonScreenSumsWhatTheLevelsRecorded) {
    start(GetParam());
    const cw::EpisodeSettings& row = doc().settings();
    int expected = 0;
    for (int level = 1; level <= row.playerLevels; ++level) {
        statics().currentLevel = level;
        cw::recordLevel(row, statics(), level, 100 * level, level);
        expected += 101 * level;
    }
    statics().finalScore = -1;
    doc().createYouWin();
    ASSERT_TRUE(doc().youWin);
    EXPECT_EQ(doc().youWin->tf("finalScore").text, std::to_string(expected));
    EXPECT_EQ(statics().finalScore, row.score.sum == cw::ScoreRecord::Sum::FinalScore ? expected : -1);
}

INSTANTIATE_TEST_SUITE_P(NineEpisodes, EveryEpisodesTotal, ::testing::ValuesIn(cw::ALL_EPISODES),
                         [](const auto& info) { return std::string(cw::episodeName(info.param)); });

// The run's rating on CradleweeBaby2's won screen: level smileys 3, 3, 2, 2, 2 (2.4) show two stars.
TEST_F(ScreenFixture, TheThirdInfantCareWonScreenShowsTheNearestRating) {
    start(cw::EpisodeId::CradleweeBaby2);
    statics().starCount = 12;
    statics().totalScore = {0, 100, 200, 300, 400, 500};
    doc().createYouWin();
    ASSERT_TRUE(doc().youWin);
    EXPECT_DOUBLE_EQ(statics().star, 2);
    EXPECT_EQ(doc().youWin->tf("finalScore").text, "1500");
    EXPECT_EQ(statics().finalScore, 1500);
    ticks(20);
    EXPECT_EQ(doc().youWin->mc("mySmiley").currentFrame(), 12); // the two-star stop
    EXPECT_TRUE(statics().clickLevelup);
}

// Cookaroo's Play Again waits for the star row: ratings 3, 3, 3, 2 give three stars, shown by frame 17.
TEST_F(ScreenFixture, PlayAgainWaitsForTheStars) {
    start(cw::EpisodeId::Cookaroo);
    statics().levelStar = {0, 3, 3, 3, 2};
    doc().createYouWin();
    auto& playAgain = doc().youWin->child("BtnPlayAgain");
    tap(playAgain);
    ASSERT_TRUE(doc().youWin);
    ticks(17);
    EXPECT_TRUE(statics().starFlag);
    tap(playAgain);
    EXPECT_FALSE(doc().youWin);
    EXPECT_TRUE(doc().welcome);
    EXPECT_FALSE(statics().starFlag);
}

// The smiley episodes: the rating picks the won face, the lost screen shows the lost face.
TEST_F(ScreenFixture, SmileysByRating) {
    start(cw::EpisodeId::Kinfold);
    statics().starCount = 5; // 1, 1, 1, 2
    doc().createYouWin();
    EXPECT_EQ(doc().youWin->mc("mySmiley").currentFrame(), 2);
    host->unload();
    start(cw::EpisodeId::Kinmuddle);
    doc().createYouLose();
    EXPECT_EQ(doc().youLose->mc("mySmiley").currentFrame(), 4);
}

// Festoria's lost screen without its score field: no report, the rest of init runs and the music plays.
TEST_F(ScreenFixture, TheLostScreenWorksWithoutItsScoreField) {
    start(cw::EpisodeId::Festoria);
    statics().currentLevel = 3;
    auto screen = make("Festoria_YouLose");
    screen->removeChild(screen->find("finalScore"));
    doc().youLose = std::dynamic_pointer_cast<cw::Screen>(screen);
    ASSERT_TRUE(doc().youLose);
    doc().youLose->init();
    EXPECT_EQ(statics().currentLevel, 1);
    EXPECT_FALSE(doc().youLose->child("BtnMoreGame").visible); // hidden while outgoing links are off
    doc().createYouLose();                                     // the document reuses the held screen
    EXPECT_TRUE(sound().musicPlaying(doc().settings().musicLost));
    EXPECT_EQ(doc().youLose->find("finalScore"), nullptr);
}

// The won screens hand back to the menu on the 60th frame after they appear; the lost screen of
// Kinouting stays.
TEST_F(ScreenFixture, HandBackOnTheSixtiethFrame) {
    start(cw::EpisodeId::Cradlewee1);
    doc().createYouWin();
    ticks(59);
    EXPECT_EQ(host->backPresses, 0);
    ticks(1);
    EXPECT_EQ(host->backPresses, 1);
    EXPECT_FALSE(host->episode);
    start(cw::EpisodeId::Kinouting);
    doc().createYouLose();
    ticks(200);
    EXPECT_EQ(host->backPresses, 1);
    EXPECT_TRUE(doc().youLose);
}

// The episode's own exit question answers only once its panel has dropped in (0.6 seconds).
TEST_F(ScreenFixture, TheExitQuestionWaitsForItsPanel) {
    start(cw::EpisodeId::Kinfold);
    auto popup = std::dynamic_pointer_cast<cw::Screen>(make("ExitScreen_Kinfold"));
    ASSERT_TRUE(popup);
    doc().exitScreen = popup;
    doc().addChild(popup);
    popup->init();
    ticks(8); // on the stage, still settling
    ASSERT_GT(popup->child("exitpopup").y, 200);
    tap(popup->child("exitpopup.btnNo"));
    EXPECT_EQ(doc().exitScreen, popup);
    ticks(8);
    EXPECT_DOUBLE_EQ(popup->child("exitpopup").y, 265);
    tap(popup->child("exitpopup.btnNo"));
    EXPECT_FALSE(doc().exitScreen);
    EXPECT_EQ(popup->parent(), nullptr);
}

} // namespace
} // namespace cwtest
