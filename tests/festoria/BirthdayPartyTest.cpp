// The birthday party (scene 6) played by its walkthrough, which serves whatever wish the party shows: to
// the popup and the won screen under several seeds; every drawn order of the balloons, the
// juice and the cake; a time-out while carrying; the clock running out during the final laugh; Replay.

#include "PartyFixture.hpp"
#include "tests/kit/PartsForTests.hpp"

#include "episode/EpisodeDocument.hpp"
#include "episode/kit/BubbleKit.hpp"
#include "sound/SoundController.hpp"
#include "sound/catalogues/FestoriaSounds.hpp"

#include "runtime/Random.hpp"
#include "runtime/TextField.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace cwtest {
namespace {

const char* const ASKERS[] = {"H", "Mia", "Kayla", "Aunty", "Emily", "Rufo"};

class BirthdayParty : public PartyFixture {
protected:
    cw::BubbleKit& kit() const { return dynamic_cast<cw::BubbleKit&>(level()); }

    void startParty(unsigned seed) {
        startScene(6);
        rt::Random::shared().seed(seed);
        doc().startLevel();
        ticks(1);
    }

    // Plays the party by its walkthrough until `done` holds, checking at every frame that an open bubble
    // shows the wish it stands for.
    bool playUntil(const std::function<bool()>& done, int max = 9000) {
        const auto checking = [&] {
            checkBubbles();
            return done();
        };
        return walk("party", checking, max);
    }
    bool popupRests() { return label("levelUp") == "end" && statics().starFlag; }
    // The asker's wish stands open, not yet served.
    bool opens(const char* who, const std::string& wish) const {
        const cw::Asker& a = kit().asker(who);
        return a.nextAction() == wish && a.open() && !a.servedAlready();
    }

    // The wishes of one drawn stretch, in the order served.
    std::vector<std::string> servedAmong(const std::set<std::string>& among) const {
        std::vector<std::string> out;
        for (const auto& served : wishesServed())
            if (const std::string w = served.substr(served.find(' ') + 1); among.count(w)) out.push_back(w);
        return out;
    }

private:
    void checkBubbles() {
        for (const char* who : ASKERS) {
            const cw::Asker& a = kit().asker(who);
            const std::string bubble = a.row().bubble;
            if (!a.nextAction().empty() && !a.servedAlready() && a.open() && label(bubble) == "canAct") {
                EXPECT_EQ(label(bubble + ".hint"), a.nextAction())
                    << who << ": the open bubble shows its wish";
            }
        }
    }
};

TEST_F(BirthdayParty, StartsAtSixMinutesWithNothingScored) {
    startParty(1);
    EXPECT_EQ(text("txtTime"), "06:00");
    EXPECT_EQ(text("scoreText"), "0");
    EXPECT_EQ(frame("gameBar"), 1);
    EXPECT_EQ(kit().asker("Mia").nextAction(), "");
    ticks(2);
    EXPECT_TRUE(kit().asker("Mia").nextAction() == "fr_balloon1" ||
                kit().asker("Mia").nextAction() == "fr_balloon2")
        << "Mia's first wish is a drawn balloon, posted in the third frame";
}

class StraightRun : public BirthdayParty, public ::testing::WithParamInterface<unsigned> {};

// 37 wishes of 100 each; the popup's Next leads to the won screen, which shows the four levels' sum.
TEST_P(StraightRun, ServesThirtySevenWishesToTheWonScreen) {
    startParty(GetParam());
    statics().totalScore[1] = 1000;
    statics().levelStar[1] = 3; // the earlier player levels' stars: the won screen rates their mean
    statics().levelStar[2] = 2;
    statics().levelStar[3] = 2;
    ASSERT_TRUE(playUntil([&] { return popupRests(); }))
        << "stuck after " << wishesServed().size() << " wishes";
    EXPECT_EQ(wishesServed().size(), 37u);
    EXPECT_EQ(kit().gameScore(), 3700);
    EXPECT_EQ(kit().bonusScore(), kit().levelTime() * 10);
    EXPECT_EQ(statics().totalScore[4], 3700 + kit().bonusScore());
    EXPECT_EQ(statics().levelStar[4], 3);
    EXPECT_EQ(frame("gameBar"), 120);
    EXPECT_EQ(label("nuvi3"), "endLaugh");
    EXPECT_TRUE(flag("NUVI_SEAT_ON_CHAIR"));
    const double total = statics().totalScore[4];
    tapOn("levelUp.scoreBox.btnNext");
    ticks(1);
    ASSERT_TRUE(doc().youWin) << "the last player level's Next leads to the won screen";
    EXPECT_EQ(statics().currentLevel, 1);
    auto* sum = doc().youWin->find("finalScore");
    ASSERT_TRUE(sum && sum->asTextField());
    EXPECT_EQ(sum->asTextField()->text, std::to_string(static_cast<int>(1000 + total)));
    EXPECT_EQ(statics().star, 3) << "the mean of 3, 2, 2 and 3 stars, rounded up";
}

INSTANTIATE_TEST_SUITE_P(Seeds, StraightRun, ::testing::Range(1u, 6u));

// Seeds whose draws give every order of a stretch of `n` wishes: the draws take an index from the whole
// part of next() times the list's length, the list one shorter each time.
std::map<std::vector<int>, unsigned> seedsForOrders(int n, int wanted) {
    std::map<std::vector<int>, unsigned> found;
    for (unsigned seed = 1; static_cast<int>(found.size()) < wanted && seed < 100000; ++seed) {
        rt::Random::shared().seed(seed);
        std::vector<int> left(static_cast<std::size_t>(n)), order;
        for (int i = 0; i < n; ++i)
            left[static_cast<std::size_t>(i)] = i;
        while (!left.empty()) {
            const auto k = static_cast<int>(left.size());
            const int index = std::min(k - 1, static_cast<int>(rt::Random::shared().next() * k));
            order.push_back(left[static_cast<std::size_t>(index)]);
            left.erase(left.begin() + index);
        }
        found.emplace(order, seed);
    }
    return found;
}

// Every order of the four juices: the seed is set just before the tray brings the first glass.
TEST_F(BirthdayParty, EveryJuiceOrderIsServed) {
    const std::vector<std::string> juices = {"fr_nuviJuice", "fr_kaylaJuice", "fr_miaJuice", "fr_rufoJuice"};
    const auto orders = seedsForOrders(4, 24);
    ASSERT_EQ(orders.size(), 24u);
    for (const auto& [order, seed] : orders) {
        startParty(7);
        ASSERT_TRUE(playUntil([&] { return opens("Aunty", "fr_wannaGo"); }));
        rt::Random::shared().seed(seed);
        ASSERT_TRUE(playUntil([&] { return kit().asker("Aunty").nextAction() == "fr_wannaSeat2"; }));
        std::vector<std::string> expected;
        for (int i : order)
            expected.push_back(juices[static_cast<std::size_t>(i)]);
        EXPECT_EQ(servedAmong({juices.begin(), juices.end()}), expected);
    }
}

// Every order of the four guests' pieces of cake, after Emily's and before the aunt's own.
TEST_F(BirthdayParty, EveryCakeOrderIsServed) {
    const std::vector<std::string> pieces = {"fr_nuviCake", "fr_miaCake", "fr_kaylaCake", "fr_rufoCake"};
    const auto orders = seedsForOrders(4, 24);
    ASSERT_EQ(orders.size(), 24u);
    for (const auto& [order, seed] : orders) {
        startParty(3);
        ASSERT_TRUE(playUntil([&] { return kit().asker("Aunty").nextAction() == "fr_emilyCake"; }));
        rt::Random::shared().seed(seed);
        ASSERT_TRUE(playUntil([&] { return kit().asker("H").nextAction() == "fr_gift"; }));
        std::vector<std::string> expected = {"fr_emilyCake"};
        for (int i : order)
            expected.push_back(pieces[static_cast<std::size_t>(i)]);
        expected.push_back("fr_auntyCake");
        std::set<std::string> among(pieces.begin(), pieces.end());
        among.insert({"fr_emilyCake", "fr_auntyCake"});
        EXPECT_EQ(servedAmong(among), expected);
    }
}

// Both balloon orders; either big balloon hangs where the wish says.
TEST_F(BirthdayParty, BothBalloonOrdersHangTheWishedBalloon) {
    std::set<std::string> firsts;
    for (unsigned seed = 1; seed <= 12 && firsts.size() < 2; ++seed) {
        startParty(seed);
        ASSERT_TRUE(playUntil([&] { return kit().asker("Mia").nextAction() == "fr_keepChair2"; }, 600));
        const auto order = servedAmong({"fr_balloon1", "fr_balloon2"});
        ASSERT_EQ(order.size(), 2u);
        EXPECT_NE(order[0], order[1]);
        firsts.insert(order[0]);
        EXPECT_TRUE(clip("balloon1").visible && clip("balloon2").visible);
        EXPECT_EQ(frame("balloon1"), 1);
        EXPECT_EQ(frame("balloon2"), 1);
    }
    EXPECT_EQ(firsts.size(), 2u) << "each balloon comes first under some seed";
}

// An asker left waiting climbs its own ladder: a step on the 51st frame after its bubble opened, then
// every 50 frames.
struct Waiting {
    const char* asker;
    const char* wish;
    const char* clip;
    std::vector<const char*> steps; // the clip's label after each step
};

class WaitingAsker : public BirthdayParty, public ::testing::WithParamInterface<Waiting> {};

TEST_P(WaitingAsker, ClimbsItsLadder) {
    const Waiting& w = GetParam();
    startParty(1);
    ASSERT_TRUE(playUntil([&] { return opens(w.asker, w.wish); }));
    ASSERT_TRUE(waitFor([&] { return label(kit().asker(w.asker).row().bubble) == "canAct"; }, 50));
    const std::string calm = label(w.clip);
    ticks(50);
    EXPECT_EQ(label(w.clip), calm) << "no step before the 51st frame";
    for (std::size_t i = 0; i < w.steps.size(); ++i) {
        ticks(i == 0 ? 1 : 50);
        EXPECT_EQ(label(w.clip), w.steps[i]) << "step " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Askers, WaitingAsker,
    ::testing::Values(
        Waiting{"Mia", "fr_keepChair2", "mia10", {"tense", "sobbing", "tense", "sobbing"}},
        Waiting{"Kayla", "fr_wannaSeat", "kayla2", {"tense", "sobbing", "tense"}},
        Waiting{"H", "fr_wannaSeat", "nuvi2", {"ExpTenseRufo", "ExpSobbingRufo", "ExpTenseRufo"}},
        Waiting{"Aunty", "fr_wannaGo", "aunty1", {"tense", "tense", "tense"}},
        Waiting{"Rufo", "fr_rufoJuice", "rufo2.rufo", {"tense", "sobbing", "crying", "sobbing"}},
        Waiting{"Emily", "fr_blowCandle", "emily2.emily", {"tense", "sobbing", "tense"}}),
    [](const auto& info) { return std::string(info.param.asker); });

// Nuvi's looping sob plays while she sobs and stops once she leaves the sobbing pose, or when she is
// picked up; the ramp walk and the cake have their own music.
TEST_F(BirthdayParty, SoundsFollowThePoses) {
    using S = cw::FestoriaSounds;
    startParty(1);
    ASSERT_TRUE(playUntil([&] { return opens("H", "fr_wannaSeat"); }));
    ASSERT_TRUE(waitFor([&] { return label("nuvi2") == "ExpSobbingRufo"; }, 120));
    ticks(1);
    EXPECT_TRUE(sound().effectPlaying(S::SOUND_SOB));
    ASSERT_TRUE(waitFor([&] { return label("nuvi2") == "ExpTenseRufo"; }, 60))
        << "sobbing goes back to tense";
    ticks(1);
    EXPECT_FALSE(sound().effectPlaying(S::SOUND_SOB)) << "the sweep stops the sob on the next frame";
    ASSERT_TRUE(waitFor([&] { return label("nuvi2") == "ExpSobbingRufo"; }, 60));
    ticks(1);
    ASSERT_TRUE(sound().effectPlaying(S::SOUND_SOB));
    tapOn("hitPlacePickNuviRufo");
    EXPECT_FALSE(sound().effectPlaying(S::SOUND_SOB)) << "picking her up silences her";
    startParty(1); // the walkthrough serves every wish as it opens, before anybody sobs
    ASSERT_TRUE(playUntil([&] { return kit().asker("Kayla").nextAction() == "fr_curtain"; }));
    EXPECT_EQ(playingMusic(), S::MUSIC_RAMPBG);
    ASSERT_TRUE(playUntil([&] { return kit().asker("Aunty").nextAction() == "fr_pickAll"; }));
    EXPECT_EQ(playingMusic(), S::MUSIC_BIRTHDAYBG);
}

// The wrong balloon place sends the balloon home at a cost; the right one is served.
TEST_F(BirthdayParty, TheOtherBalloonPlaceIsAWrongDrop) {
    startParty(1);
    ASSERT_TRUE(waitFor([&] { return label("bubbleMia") == "canAct"; }, 50));
    const std::string wish = kit().asker("Mia").nextAction();
    const std::string wrong = wish == "fr_balloon1" ? "hitPlaceDropBalloon2" : "hitPlaceDropBalloon1";
    tapOn("mainBalloon1");
    ASSERT_TRUE(kit().carrying());
    tapOn(wrong);
    EXPECT_TRUE(kit().returning()) << "a balloon has a home: it glides back";
    ticks(15);
    EXPECT_FALSE(kit().carrying());
    EXPECT_TRUE(clip("mainBalloon1").visible);
    EXPECT_EQ(kit().gameScore(), 0);
    EXPECT_EQ(label("mia10"), "tense") << "Mia's wish was open: the wrong drop makes her tense";
}

// Kayla put behind the curtain: the drop's tap lands on the curtain's zone and does not open the curtain
// as well; the next tap on the curtain opens it and she walks the ramp.
TEST_F(BirthdayParty, TheCurtainOpensOnItsOwnTapAfterTheWalkerIsBehindIt) {
    startParty(3);
    ASSERT_TRUE(playUntil([&] { return opens("Kayla", "fr_curtain"); }));
    ASSERT_TRUE(waitFor([&] { return label("bubbleKayla") == "canAct"; }, 50));
    const int score = kit().gameScore();
    tapOn("kayla1");
    ASSERT_TRUE(kit().carries("Dkayla"));
    EXPECT_EQ(label("curtain"), "ani2") << "the curtain waits half open while Kayla is carried to it";
    tapOn("hitPlaceKeepBoth1");
    EXPECT_FALSE(kit().carrying());
    EXPECT_EQ(label("curtain"), "end");
    EXPECT_EQ(kit().asker("Kayla").nextAction(), "fr_openCurtain");
    EXPECT_FALSE(kit().asker("Kayla").servedAlready()) << "the same tap did not open the curtain";
    EXPECT_EQ(kit().gameScore(), score + 100);
    EXPECT_EQ(frame("hand1"), 4);
    tapOn("curtain");
    EXPECT_EQ(kit().gameScore(), score + 200);
    ASSERT_TRUE(waitFor([&] { return label("kayla2") == "givePose"; }, 50)) << "Kayla walks out and poses";
    EXPECT_FALSE(clip("curtainKayla").visible);
}

// The clock runs out while Mia and the aunt are carried: the copy is let go, nothing more can be
// picked, the level scores without a bonus and the lost screen follows.
TEST_F(BirthdayParty, TimeOutWhileCarrying) {
    startParty(2);
    ASSERT_TRUE(playUntil([&] { return opens("Mia", "fr_wannaSeat"); }));
    ASSERT_TRUE(waitFor([&] { return label("bubbleMia") == "canAct"; }, 50));
    tapOn("hitPlacePick10");
    ASSERT_TRUE(kit().carries("Dboth10"));
    const int score = kit().gameScore();
    ASSERT_TRUE(
        waitFor([&] { return kit().levelTime() == 1 && kit().scoreboard().framesIntoSecond() == 24; }, 9000));
    ASSERT_TRUE(kit().carries("Dboth10"));
    ticks(1); // the last second ends: the copy is let go and the lost screen replaces the level
    ticks(1);
    EXPECT_EQ(statics().totalScore[4], score) << "no bonus";
    EXPECT_TRUE(doc().youLose) << "the lost screen";
    EXPECT_FALSE(doc().container);
}

// The clock reaching 0 during the final laugh ends nothing: the popup comes with no bonus, one star.
TEST_F(BirthdayParty, ClockRunsOutDuringTheFinalLaugh) {
    startParty(4);
    ASSERT_TRUE(playUntil([&] { return opens("Emily", "fr_clickMe"); }));
    scoreboardOf(kit()).setClock(2, 0); // two seconds left: the clock reaches 0 while everybody laughs
    ASSERT_TRUE(playUntil([&] { return kit().endFlag(); }, 200)) << "the fairy's first flight ends the party";
    ASSERT_TRUE(waitFor([&] { return popupRests(); }, 400));
    EXPECT_EQ(kit().levelTime(), 0);
    EXPECT_EQ(kit().bonusScore(), 0);
    EXPECT_EQ(statics().levelStar[4], 1);
    EXPECT_FALSE(doc().youLose);
}

// The fairy flies on and calls the end again: the laugh is not restarted and the popup keeps its time.
TEST_F(BirthdayParty, TheFairysLaterFlightsChangeNothing) {
    startParty(5);
    ASSERT_TRUE(playUntil([&] { return kit().endFlag(); }));
    int laughFrames = 0;
    while (!popupRests() && laughFrames < 400) {
        ticks(1);
        ++laughFrames;
    }
    EXPECT_TRUE(popupRests());
    EXPECT_LT(laughFrames, 80) << "the final laugh lasts its 40 frames once";
    EXPECT_EQ(frame("gameBar"), 120);
}

// Replay clears Nuvi's seat flag and starts the party afresh: full lists, six minutes, no score.
TEST_F(BirthdayParty, ReplayStartsThePartyAfresh) {
    startParty(6);
    ASSERT_TRUE(playUntil([&] { return popupRests(); }));
    ASSERT_TRUE(flag("NUVI_SEAT_ON_CHAIR"));
    tapOn("levelUp.scoreBox.btnReplay");
    ticks(1);
    EXPECT_FALSE(flag("NUVI_SEAT_ON_CHAIR"));
    EXPECT_EQ(levelClass(), "Festoria_Step6");
    EXPECT_EQ(kit().gameScore(), 0);
    EXPECT_EQ(kit().levelTime(), 360);
    EXPECT_EQ(text("txtTime"), "06:00");
    ASSERT_TRUE(playUntil([&] { return popupRests(); })) << "the replayed party plays through";
    EXPECT_EQ(kit().gameScore(), 3700);
}

} // namespace
} // namespace cwtest
