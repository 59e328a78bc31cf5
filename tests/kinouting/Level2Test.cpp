// Level 2 played by pointer events: Nuvi's paper plane and gift, the seven random plays (whatever the
// draw), the xylophone game, the throw; the bar's milestones, the wrong drops and the draw's shape.

#include "OutingFixture.hpp"

#include "Step2_Kinouting.hpp"

#include "runtime/Random.hpp"

#include <algorithm>

namespace kotest {
namespace {

class Level2 : public OutingFixture {
protected:
    void SetUp() override {
        OutingFixture::SetUp();
        startLevel(2);
    }
    cw::kinouting::Step2_Kinouting& l() const { return level<cw::kinouting::Step2_Kinouting>(); }

    // The walkthrough up to Nuvi carried to the play area and Rufo crawled in.
    void nuviChain() {
        ASSERT_TRUE(walk("level2", [&] { return label("rufo2") == "normal"; }));
    }
    void upToPickMe() {
        ASSERT_TRUE(walk("level2", [&] { return open("H", "pickMe"); }));
    }
    void layBars() {
        for (const char* bar :
             {"blue1", "pink1", "pink2", "green1", "green2", "green3", "red1", "red2", "red3", "red4"}) {
            const std::string name = bar;
            tap(name);
            tapOver("hit" + name.substr(0, name.size() - 1));
        }
    }
};

TEST_F(Level2, ThirtyFourServesWinWithTheirScoreAndTheFullBonus) {
    nuviChain();
    EXPECT_EQ(frame("gameBar"), 51);
    EXPECT_EQ(l().gameScore(), 1400);
    // Rufo's plays in the order their bubbles open.
    std::vector<std::string> plays;
    bool waiting = false;
    auto recordPlays = [&] {
        const auto& m = kit().asker("M");
        const bool now = m.open() && m.nextAction().rfind("fr_", 0) == 0 && !m.servedAlready();
        if (now && !waiting) plays.push_back(m.nextAction());
        waiting = now;
    };
    ASSERT_TRUE(walk("level2", [&] { return recordPlays(), open("H", "wantGift"); }));
    EXPECT_EQ(plays.size(), 7u);
    EXPECT_EQ(frame("gameBar"), 85);
    EXPECT_EQ(l().gameScore(), 3100);
    EXPECT_DOUBLE_EQ(find("bubbleH")->x, 640); // over Nuvi's shoulder in the play area
    EXPECT_DOUBLE_EQ(find("bubbleH")->y, 250);
    ASSERT_TRUE(walk("level2", [&] { return l().gameScore() == 3400; }));
    EXPECT_EQ(frame("gameBar"), 94);
    ASSERT_TRUE(walk("level2", [&] { return label("levelUp") == "end"; }));
    EXPECT_EQ(l().gameScore(), 3400);
    EXPECT_EQ(l().bonusScore(), 2400);
    EXPECT_EQ(statics().scoreArr[2], (std::vector<double>{3400, 2400, 5800}));
    EXPECT_EQ(statics().star, 3);
    EXPECT_EQ(frame("gameBar"), 100);
    // The draw: the four plays first, then the seesaw, the bubbles and the car.
    ASSERT_EQ(plays.size(), 7u);
    std::vector<std::string> first(plays.begin(), plays.begin() + 4), last(plays.begin() + 4, plays.end());
    std::sort(first.begin(), first.end());
    std::sort(last.begin(), last.end());
    EXPECT_EQ(first, (std::vector<std::string>{"fr_bubble", "fr_car", "fr_seaSaw", "fr_xylo"}));
    EXPECT_EQ(last, (std::vector<std::string>{"fr_bubble", "fr_car", "fr_seaSaw"}));
    EXPECT_FALSE(l().carrier().picksAllowed()) << "nothing can be picked once the plane is Rufo's";
}

TEST_F(Level2, AWrongDropFliesTheSheetHomeCostsTwoFramesAndStepsNuvi) {
    until("H", "wantPaper1");
    tap("paper");
    tapOver("nuvi1.hit");
    until("H", "wantPart1");
    tap("planePart");
    tapOver("hitPaper");
    until("H", "wantPaper2");
    ASSERT_EQ(frame("gameBar"), 15);
    ASSERT_EQ(label("nuvi1"), "normal");
    const int sheets = frame("paper");
    tap("paper");
    EXPECT_EQ(frame("paper"), sheets + 1);
    tapAt(430, 250); // the room, away from Nuvi
    EXPECT_TRUE(kit().returning());
    EXPECT_EQ(frame("gameBar"), 13);
    EXPECT_EQ(label("nuvi1"), "tense");
    ASSERT_TRUE(tickUntil([&] { return !kit().carrying(); }, 20));
    EXPECT_EQ(frame("paper"), sheets) << "the stack steps back instead of showing again";
    tap("paper");
    tapOver("nuvi1.hit");
    EXPECT_EQ(frame("gameBar"), 16);
}

TEST_F(Level2, CarriedNuviStaysOnThePointerAndHerMoodRests) {
    upToPickMe();
    tap("nuvi1.hit");
    ASSERT_TRUE(l().carries("Dnuvi"));
    const int bar = frame("gameBar");
    tapAt(430, 250);
    tick(200);
    EXPECT_TRUE(l().carries("Dnuvi"));
    EXPECT_EQ(frame("gameBar"), bar);
    EXPECT_EQ(l().asker("H").current(), nullptr) << "no figure of hers to step while she is carried";
}

TEST_F(Level2, TheXylophoneTakesTheBlueBarFirstAndReturnsAMisplacedOne) {
    ASSERT_TRUE(walk("level2", [&] { return open("M", "fr_xylo"); }));
    const int score = l().gameScore();
    tap("xylo");
    EXPECT_EQ(l().currentFrame(), 2);
    EXPECT_EQ(l().gameScore(), score + 100);
    tap("red1"); // not before the blue bar
    EXPECT_FALSE(l().carrying());
    tap("blue1");
    EXPECT_EQ(label("DxyloPart"), "blue");
    EXPECT_EQ(frame("hand1"), 11);
    const int bar = frame("gameBar");
    tapOver("hitred"); // the wrong colour: it flies back, for free
    ASSERT_TRUE(tickUntil([&] { return !l().carrying(); }, 20));
    EXPECT_EQ(frame("gameBar"), bar);
    EXPECT_TRUE(find("blue1")->visible);
    EXPECT_EQ(frame("hand1"), 10);
    layBars();
    EXPECT_EQ(l().gameScore(), score + 1100);
    EXPECT_EQ(frame("gameBar"), bar + 20);
    EXPECT_TRUE(l().xylophonePlays);
    tick(98); // the last drop's own frame was the first of its play

    EXPECT_TRUE(l().xylophonePlays) << "the xylophone plays for 100 frames";
    tick(1);
    EXPECT_FALSE(l().xylophonePlays);
    EXPECT_EQ(l().currentFrame(), 1);
    EXPECT_EQ(label("nuvi2"), "laugh2");
}

} // namespace
} // namespace kotest
