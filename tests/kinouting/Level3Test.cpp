// Level 3 played by pointer events: the opening, the first segment up to Rufo's tantrum, the mixer and
// the three spoonfuls; the wrong drops and the copies without a home.

#include "OutingFixture.hpp"

#include "Step3_Kinouting.hpp"

#include "sound/SoundController.hpp"
#include "sound/catalogues/KinoutingSounds.hpp"

namespace kotest {
namespace {

using S = cw::KinoutingSounds;

class Level3 : public OutingFixture {
protected:
    void SetUp() override {
        OutingFixture::SetUp();
        startLevel(3);
    }
    cw::kinouting::Step3_Kinouting& l() const { return level<cw::kinouting::Step3_Kinouting>(); }
};

TEST_F(Level3, TwentyFourStepsWinWithTheBonusCappedAtTheScoreLess50) {
    ASSERT_TRUE(walk("level3", [&] { return label("levelUp") == "end"; }));
    EXPECT_EQ(l().gameScore(), 2400);
    EXPECT_EQ(l().bonusScore(), 2350);
    EXPECT_EQ(statics().scoreArr[3], (std::vector<double>{2400, 2350, 4750}));
    EXPECT_EQ(frame("gameBar"), 100);
    EXPECT_EQ(l().eatCnt, 3);
    EXPECT_EQ(statics().star, 3);
}

// The lid the bubble shows (⭕) lies drawn beside the open jar, and a tap on that drawing lifts it.
TEST_F(Level3, TheLidIsDrawnWhereItIsLiftedToBePutBackOn) {
    ASSERT_TRUE(walk("level3", [&] { return open("H", "putCap"); }));
    const rt::DisplayObject* lid = find("mixer1.lidOff");
    const rt::DisplayObject* bubble = kit().findClip(kit().findAsker("H")->row().bubble);
    ASSERT_TRUE(lid && bubble);
    ASSERT_NE(cwtest::drawnBy(*bubble).emoji.find("⭕"), std::string::npos) << "the bubble shows the lid";
    const cwtest::Drawn drawn = cwtest::drawnBy(*lid);
    ASSERT_NE(drawn.emoji.find("⭕"), std::string::npos)
        << "the lid off the jar is drawn as the bubble shows it";
    const rt::Point middle = drawn.box.center();
    tapAt(middle.x, middle.y);
    EXPECT_TRUE(l().carries("Dcap"));
}

TEST_F(Level3, TheBibSetsFrame13AfterAWrongDropThatCouldNotLowerTheBar) {
    until("H", "wantBib", 2000);
    tap("bib");
    tapAt(430, 220); // nowhere near Rufo
    EXPECT_EQ(frame("gameBar"), 1) << "a wrong drop never takes the bar below its first frame";
    EXPECT_EQ(label("nuvi"), "tense");
    ASSERT_TRUE(tickUntil([&] { return !kit().carrying(); }, 20));
    EXPECT_TRUE(find("bib")->visible);
    tap("bib");
    tapOver("rufo.hit");
    EXPECT_EQ(frame("gameBar"), 13);
    EXPECT_EQ(l().gameScore(), 100);
}

TEST_F(Level3, MilkAndSpoonGoHomeWithTheirPenaltyAndThePlateStaysCarried) {
    until("H", "wantBib", 2000);
    tap("bib");
    tapOver("rufo.hit");
    until("H", "openDoor");
    tap("hitDoor");
    until("H", "wantPlate");
    tap("hitPlate");
    tapAt(430, 220); // the plate has no home: it stays, nothing is lost
    EXPECT_TRUE(l().carries("Dplate"));
    EXPECT_EQ(frame("gameBar"), 16);
    tapOver("hitPlace");
    until("H", "giveMilk");
    tap("milk");
    tapAt(430, 220);
    EXPECT_EQ(frame("gameBar"), 17);
    EXPECT_EQ(label("nuvi"), "tense");
    ASSERT_TRUE(tickUntil([&] { return !kit().carrying(); }, 20));
    EXPECT_TRUE(find("milk")->visible);
    tap("milk");
    tapOver("rufo.hit");
    until("H", "givePudding", 2000);
    tap("pudding");
    tapOver("hitPlace1");
    until("M", "wantSpoon");
    ASSERT_EQ(label("rufo"), "normal1");
    tap("spoon");
    EXPECT_EQ(frame("spoon"), 2);
    tapAt(430, 220);
    EXPECT_EQ(label("rufo"), "tense1");
    ASSERT_TRUE(tickUntil([&] { return !kit().carrying(); }, 20));
    EXPECT_EQ(frame("spoon"), 1) << "the spoon is back on the table";
    tap("spoon");
    tapOver("rufo.hit");
    EXPECT_EQ(label("rufo"), "playAnim");
}

} // namespace
} // namespace kotest
