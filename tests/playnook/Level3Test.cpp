// Level 3, to the nursery, played by its walkthrough from the car to the block castle: both orders of the
// play corners' wishes (drawn by the run's seeded chance) reach the same end with 24 wishes; the knock at
// the door, the hoop before its wish, and the moods of the three askers.

#include "PlaynookFixture.hpp"

#include "sound/catalogues/PlaynookSounds.hpp"

#include "runtime/Random.hpp"

#include <set>

namespace cwtest {
namespace {

using S = cw::PlaynookSounds;

class Level3 : public PlaynookFixture {
protected:
    void SetUp() override {
        PlaynookFixture::SetUp();
        toLevel(3);
    }
    // The walkthrough: the street, the room, the mother's goodbye, the teacher and the children to the
    // play carpet.
    void playTheArrivalAndHandOver() {
        walkPast("momhint h_pickall");
        ASSERT_EQ(level().currentLabel(), "gameplay");
        walkPast("chint h_carpet");
    }
    // The hoop, then the corner and floor wishes in whatever order they come; the wishes served, in order.
    std::vector<std::string> playTheCorners() {
        const std::set<std::string> corners = {"hint h_hoppingball", "mhint h_rockhorse", "mhint h_rufofloor",
                                               "hint h_nuvifloor"};
        bool asked = false; // Rufo's bubble has asked for the floor
        EXPECT_TRUE(walk("level3", [&] {
            if (!asked && open("mhint", "h_rufofloor")) {
                floorBubble = {double(clip("mhint").scaleX), double(clip("mhint").scaleY)};
                asked = true;
            }
            return timesServed("mhint h_rufofloor") && timesServed("hint h_nuvifloor");
        }));
        std::vector<std::string> seen;
        for (const auto& wish : wishesServed())
            if (corners.count(wish)) seen.push_back(wish.substr(wish.find(' ') + 1));
        return seen;
    }
    std::pair<double, double> floorBubble; // Rufo's bubble's scales when it asks to be put on the floor
    void playTheCastle() { walkPast("hint h_red"); }
};

class Level3Orders : public Level3, public ::testing::WithParamInterface<int> {
    void SetUp() override {
        rt::Random::shared().seed(GetParam());
        Level3::SetUp();
    }
};

TEST_P(Level3Orders, TwentyFourWishesToTheCastleWhateverTheOrder) {
    EXPECT_EQ(level().tf("txtTime").text, "05:00");
    playTheArrivalAndHandOver();
    const auto corners = playTheCorners();
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_TRUE(std::is_permutation(corners.begin(), corners.begin() + 2,
                                    std::vector<std::string>{"h_hoppingball", "h_rockhorse"}.begin()));
    EXPECT_TRUE(std::is_permutation(corners.begin() + 2, corners.end(),
                                    std::vector<std::string>{"h_nuvifloor", "h_rufofloor"}.begin()));
    playTheCastle();
    EXPECT_EQ(score(), 2400);
    EXPECT_EQ(bar(), 73);
    winAndGoOn("nuvi5", 2400, 2320);
}

// Seed 1 draws the ball first, 2 the horse; the floors come in both orders over the six.
INSTANTIATE_TEST_SUITE_P(Seeds, Level3Orders, ::testing::Values(1, 2, 3, 4, 5, 6),
                         ::testing::PrintToStringParamName());

// Rufo's bubble asks for the floor upright and unmirrored, its tail down at him and its picture the right
// way round, however an earlier wish left it turned.
class Level3FloorBubble : public Level3, public ::testing::WithParamInterface<std::pair<double, double>> {};

TEST_P(Level3FloorBubble, TurnsTheSameWayWhateverCameBefore) {
    playTheArrivalAndHandOver();
    std::tie(clip("mhint").scaleX, clip("mhint").scaleY) = GetParam();
    playTheCorners();
    EXPECT_EQ(floorBubble, std::make_pair(1.0, 1.0));
}

INSTANTIATE_TEST_SUITE_P(TurnedBefore, Level3FloorBubble,
                         ::testing::Values(std::pair{1.0, 1.0}, std::pair{-1.0, 1.0}, std::pair{1.0, -1.0},
                                           std::pair{-1.0, -1.0}));

TEST_F(Level3, SentToItsRoomTheLevelSetsTheRoomUpAtOnce) {
    level().gotoAndStop("gameplay");
    EXPECT_EQ(level().find("outmom"), nullptr) << "the street's people are gone";
    EXPECT_EQ(label("mom1"), "blank") << "the room's set-up has run";
    EXPECT_EQ(clip("door").currentFrame(), 3) << "and the door knocks";
    EXPECT_TRUE(playing(S::SOUND_KNOCK));
    EXPECT_FALSE(level().isPlaying());
}

TEST_F(Level3, TheHoopBeforeItsWishFliesHomeCostingTheWaitingMother) {
    tapFor("momhint", "h_car", "hitcar");
    carry("momhint", "h_pickall", "hitboth", "hitcar");
    carry("chint", "h_stand", "caretaker1.chit", "dropct2");
    tapFor("chint", "h_door", "door");
    carry("momhint", "h_askct", "pickall", "dropall");
    ASSERT_TRUE(waitOpen("momhint", "h_askrufo"));
    ASSERT_TRUE(until([&] { return kit().findAsker("momhint")->called(); }, 5));
    ASSERT_EQ(label("mom2"), "normal");
    const int before = bar(), scored = score();
    tapOn("hula"); // the hoop can be picked at any time
    ASSERT_TRUE(kit().carries("Dhula"));
    ticks(1);
    tapAt(700, 450);
    EXPECT_TRUE(kit().returning());
    EXPECT_EQ(label("mom2"), "tense") << "the waiting mother tenses";
    EXPECT_EQ(bar(), before - 2) << "only the mother waits";
    EXPECT_EQ(score(), scored);
    ticks(10);
    EXPECT_EQ(clip("hula").currentFrame(), 1);
    carry("momhint", "h_askrufo", "mom2.momhit", "caretaker2.chit"); // the wish still serves
}

} // namespace
} // namespace cwtest
