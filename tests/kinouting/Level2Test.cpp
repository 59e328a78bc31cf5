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
    cw::Step2_Kinouting& l() const { return level<cw::Step2_Kinouting>(); }
    std::string rufoWish() const { return kit().asker("M").nextAction; }

    void nuviChain() {
        for (int n = 1; n <= 5; ++n) {
            until("H", "wantPaper" + std::to_string(n));
            tap("paper");
            tapOver("nuvi1.hit");
            until("H", "wantPart" + std::to_string(n));
            tap("planePart");
            tapOver("hitPaper");
        }
        until("H", "wantBox");
        tap("gift3");
        tapOver("hitGift");
        until("H", "openBox");
        tap("gift1");
        until("H", "wantPlane");
        tap("hitPaper");
        tapOver("hitGift");
        until("H", "pickMe");
        tap("nuvi1.hit");
        tapOver("hitPlace");
    }
    // Serves the open play wish of Rufo; returns its name.
    std::string servePlay() {
        EXPECT_TRUE(tickUntil([&] {
            const auto& m = kit().asker("M");
            return m.open() && m.nextAction.rfind("fr_", 0) == 0 && !m.servedAlready();
        }));
        const std::string wish = rufoWish();
        if (wish == "fr_seaSaw") {
            tap("hitSeasaw");
        } else if (wish == "fr_bubble") {
            tap("bubbleMc1");
        } else if (wish == "fr_car") {
            tap("rufo2");
            tapOver("hitCar");
        } else if (wish == "fr_xylo") {
            tap("xylo");
            layBars();
        }
        return wish;
    }
    void layBars() {
        for (const char* bar :
             {"blue1", "pink1", "pink2", "green1", "green2", "green3", "red1", "red2", "red3", "red4"}) {
            const std::string name = bar;
            tap(name);
            tapOver("hit" + name.substr(0, name.size() - 1));
        }
    }
    void gift() {
        until("H", "wantGift");
        tap("gift3");
        tapOver("hitGift1");
        until("M", "openGift");
        tap("gift2");
        until("M", "wantPlane");
        tap("hitGift1");
        tapOver("rufo2");
    }
};

TEST_F(Level2, ThirtyFourServesWinWithTheirScoreAndTheFullBonus) {
    nuviChain();
    ASSERT_TRUE(tickUntil([&] { return label("rufo2") == "normal"; }, 600));
    EXPECT_EQ(frame("gameBar"), 51);
    EXPECT_EQ(l().gameScore, 1400);
    std::vector<std::string> plays;
    for (int i = 0; i < 7; ++i)
        plays.push_back(servePlay());
    gift();
    ASSERT_TRUE(tickUntil([&] { return label("levelUp") == "end"; }, 1500));
    EXPECT_EQ(l().gameScore, 3400);
    EXPECT_EQ(l().bonusScore, 2400);
    EXPECT_EQ(statics().scoreArr[2], (std::vector<double>{3400, 2400, 5800}));
    EXPECT_EQ(statics().star, 3);
    EXPECT_EQ(frame("gameBar"), 100);
    // The draw: the four plays first, then the seesaw, the bubbles and the car.
    std::vector<std::string> first(plays.begin(), plays.begin() + 4), last(plays.begin() + 4, plays.end());
    std::sort(first.begin(), first.end());
    std::sort(last.begin(), last.end());
    EXPECT_EQ(first, (std::vector<std::string>{"fr_bubble", "fr_car", "fr_seaSaw", "fr_xylo"}));
    EXPECT_EQ(last, (std::vector<std::string>{"fr_bubble", "fr_car", "fr_seaSaw"}));
    EXPECT_FALSE(l().canPick) << "nothing can be picked once the plane is Rufo's";
}

} // namespace
} // namespace kotest
