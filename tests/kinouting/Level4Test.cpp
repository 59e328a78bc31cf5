// Level 4 played by pointer events: the tutorial turn, the strip stopped on the wished face (and on a
// wrong one), the ending with the rocking crib; the face windows, the sequence and the score's floor.

#include "OutingFixture.hpp"

#include "Step4_Kinouting.hpp"

#include "runtime/Random.hpp"

namespace kotest {
namespace {

class Level4 : public OutingFixture {
protected:
    void SetUp() override {
        OutingFixture::SetUp();
        startLevel(4);
    }
    cw::kinouting::Step4_Kinouting& l() const { return level<cw::kinouting::Step4_Kinouting>(); }
    std::string wish() const { return kit().asker("M").nextAction(); }

    // Waits for the armed button and the strip on `face` ("" for the wished one), then taps it.
    void stopOn(const std::string& face = {}) {
        ASSERT_TRUE(tickUntil([&] {
            const std::string want = face.empty() ? wish() : face;
            return l().carrier().picksAllowed() && l().getSmiley() == want;
        }));
        tap("hitBtn");
    }
    void turnEnds() {
        ASSERT_TRUE(tickUntil([&] { return l().rufoStopsReacting; }, 1000)); // Rufo reacts
        ASSERT_TRUE(tickUntil([&] { return !l().rufoStopsReacting; }, 100));
    }
};

TEST_F(Level4, TheTutorialTurnIsAlwaysRightAndSevenRightFacesFillTheBar) {
    EXPECT_TRUE(l().isTutorial);
    bool reacted = false; // Rufo has reacted to the tutorial turn's stop
    ASSERT_TRUE(walk("level4", [&] {
        reacted = reacted || l().rufoStopsReacting;
        return reacted && !l().rufoStopsReacting;
    }));
    EXPECT_EQ(l().gameScore(), 100);
    EXPECT_EQ(frame("gameBar"), 16);
    EXPECT_EQ(wishesServed(), std::vector<std::string>{"M fr_2"}) << "the right face serves Rufo's wish";
    EXPECT_FALSE(l().isTutorial);
    ASSERT_TRUE(walk("level4", [&] { return label("levelUp") == "end"; }));
    EXPECT_EQ(l().gameScore(), 700);
    EXPECT_EQ(l().bonusScore(), 650);
    EXPECT_EQ(statics().scoreArr[4], (std::vector<double>{700, 650, 1350}));
    EXPECT_EQ(frame("gameBar"), 100);
    EXPECT_EQ(statics().star, 3);
    EXPECT_LT(find("hitBtn")->x, 0) << "the stop button leaves the stage with the popup";
}

TEST_F(Level4, AWrongFaceOnAnEmptyBarLeavesScoreAndBarAndMakesRufoCry) {
    startLevel(4, [](cw::EpisodeStatics& s) { s.popUpFlag = true; }); // the tutorial has been seen
    EXPECT_FALSE(l().isTutorial);
    ASSERT_TRUE(tickUntil([&] { return kit().asker("M").open(); }, 1500));
    ASSERT_TRUE(tickUntil([&] {
        return l().carrier().picksAllowed() && !l().getSmiley().empty() && l().getSmiley() != wish();
    }));
    tap("hitBtn");
    EXPECT_FALSE(l().carrier().picksAllowed());
    ASSERT_TRUE(tickUntil([&] { return find("wrongMc")->x > 0; }, 200));
    EXPECT_EQ(l().gameScore(), 0);
    EXPECT_EQ(frame("gameBar"), 1);
    ASSERT_TRUE(tickUntil([&] { return label("crib.crib1.rufo.innerRufo") == "crying"; }, 300));
}

// The wish is served when the mark shows, not at the tap: the points come with the mark.
TEST_F(Level4, ARightFaceScoresWithItsMark) {
    startLevel(4, [](cw::EpisodeStatics& s) { s.popUpFlag = true; });
    ASSERT_TRUE(tickUntil([&] { return kit().asker("M").open(); }, 1500));
    stopOn();
    EXPECT_EQ(l().gameScore(), 0);
    ASSERT_TRUE(tickUntil([&] { return find("rightMc")->x > 0; }, 200));
    EXPECT_EQ(l().gameScore(), 100);
    EXPECT_EQ(frame("gameBar"), 16);
}

TEST_F(Level4, ATapBetweenTwoFacesLeavesTheButtonArmed) {
    startLevel(4, [](cw::EpisodeStatics& s) { s.popUpFlag = true; });
    ASSERT_TRUE(tickUntil([&] { return l().carrier().picksAllowed() && l().getSmiley().empty(); }, 1500));
    tap("hitBtn");
    EXPECT_TRUE(l().carrier().picksAllowed());
    EXPECT_EQ(l().gameScore(), 0);
}

TEST_F(Level4, TheStripsWindowsAndTheSequenceFromARandomStart) {
    struct Window {
        int frame;
        const char* face;
    };
    for (const Window w : {Window{7, ""},
                           {8, "fr_2"},
                           {10, "fr_2"},
                           {11, ""},
                           {12, ""},
                           {13, "fr_3"},
                           {17, "fr_3"},
                           {24, "fr_4"},
                           {28, ""},
                           {29, "fr_5"},
                           {40, "fr_6"},
                           {43, ""},
                           {44, "fr_1"},
                           {49, "fr_1"},
                           {50, ""},
                           {51, "fr_2"},
                           {53, "fr_2"},
                           {54, ""}})
        EXPECT_EQ(cw::kinouting::Step4_Kinouting::faceAt(w.frame), w.face) << "frame " << w.frame;
    // A start of 28 wraps: fr_2, then fr_1, fr_2, fr_3.
    auto& level = l();
    level.isTutorial = false;
    level.smileyFlag = true;
    level.randIndex = 28;
    std::vector<std::string> wishes;
    for (int i = 0; i < 4; ++i) {
        level.decideExp();
        wishes.push_back(wish());
        kit().cancelBubble(kit().asker("M"));
    }
    EXPECT_EQ(wishes, (std::vector<std::string>{"fr_2", "fr_1", "fr_2", "fr_3"}));
}

TEST_F(Level4, TheTutorialComesAgainOnlyAfterTheTitleScreen) {
    EXPECT_TRUE(l().isTutorial);
    EXPECT_TRUE(statics().popUpFlag);
    doc().startLevel(); // as the popup's Replay does
    EXPECT_FALSE(l().isTutorial);
    doc().createWelcome();
    EXPECT_FALSE(statics().popUpFlag);
    statics().currentLevel = 4;
    doc().startLevel();
    EXPECT_TRUE(l().isTutorial);
}

} // namespace
} // namespace kotest
