// Level 2, at home, played by its walkthrough through its thirteen wishes to the popup; the dresses that
// serve no wish and fly back to their slots; the heroine's jumps on wrong drops; Rufo's clothes; the
// waiting mother.

#include "PlaynookFixture.hpp"

#include "sound/catalogues/PlaynookSounds.hpp"

#include "runtime/Tween.hpp"

namespace cwtest {
namespace {

using S = cw::PlaynookSounds;

class Level2 : public PlaynookFixture {
protected:
    void SetUp() override {
        PlaynookFixture::SetUp();
        toLevel(2);
    }
    // The level's walkthrough until its thirteenth wish is served.
    void playToTheEnd() {
        ASSERT_TRUE(walk("level2", [&] { return score() == 1300; }));
    }
};

// The open cupboard's things are picked from two zones, each thing in its turn: what a child sees over
// the zone of the open wish is the thing it gives.
TEST_F(Level2, EachCupboardThingIsDrawnOverTheZoneItIsPickedFrom) {
    walkPast("hint h_smalldoor");
    struct Row {
        const char *wish, *zone, *drawn;
    };
    const Row rows[] = {{"h_nappy", "hitnappy", "🧷"},
                        {"h_rufodress", "hitrufodress", "👔"},
                        {"h_newdress", "hitrufodress", "👚"},
                        {"h_socks", "hitnappy", "🧦"}};
    for (const Row& r : rows) {
        ASSERT_TRUE(waitOpen("hint", r.wish)) << r.wish;
        EXPECT_EQ(drawnOver(r.zone), r.drawn) << r.wish;
        walkPast(std::string("hint ") + r.wish);
    }
}

// The mother's bubble asks for Rufo up left of her, clear of the cupboard beside her.
TEST_F(Level2, TheMothersBubbleOpensClearOfTheCupboard) {
    walkPast("hint h_shoes");
    ASSERT_TRUE(waitOpen("mhint", "h_rufo"));
    EXPECT_FALSE(clip("mhint").getBounds(nullptr).intersects(clip("smalldoor").getBounds(nullptr)));
}

TEST_F(Level2, ThirteenWishesToThePopup) {
    EXPECT_EQ(level().tf("txtTime").text, "04:00");
    playToTheEnd();
    EXPECT_EQ(score(), 1300);
    EXPECT_EQ(bar(), 92) << "seven frames a wish from frame 1";
    EXPECT_EQ(level().tf("txtTime").text, "04:00");
    winAndGoOn("nuvi", 1300, 1200);
}

TEST_F(Level2, ADressThatServesNoWishFliesBackToItsSlot) {
    tapFor("hint", "h_door", "door");
    ASSERT_TRUE(waitOpen("hint", "h_dress"));
    ASSERT_TRUE(until([&] { return kit().findAsker("hint")->called(); }, 5));
    const int before = bar();
    tapOn("dressPopup.bluedress");
    EXPECT_EQ(clip("dressPopup.bluedress").currentFrame(), 2);
    ticks(1);
    dropOn("nuvi.nuvihit");
    EXPECT_TRUE(kit().returning());
    EXPECT_DOUBLE_EQ(kit().carrier().glideX()->finish, level().child("hitbluedress").x) << "back to its slot";
    EXPECT_DOUBLE_EQ(kit().carrier().glideY()->finish, level().child("hitbluedress").y);
    EXPECT_EQ(label("nuvi"), "tense");
    EXPECT_TRUE(playing(S::SOUND_TENSED));
    EXPECT_EQ(bar(), before - 2);
    ticks(10);
    EXPECT_FALSE(kit().carrying());
    EXPECT_EQ(clip("dressPopup.bluedress").currentFrame(), 1);
}

TEST_F(Level2, TheDressBeforeItsBubbleOpensGoesBackWithoutCost) {
    tapFor("hint", "h_door", "door");
    ASSERT_TRUE(until([&] { return label("nuvi") == "think"; }, 20));
    const int before = bar();
    tapOn("dressPopup.dress");
    ticks(1);
    dropOn("nuvi");
    EXPECT_TRUE(kit().returning());
    EXPECT_EQ(bar(), before);
    EXPECT_EQ(label("nuvi"), "think");
    EXPECT_EQ(score(), 100);
}

TEST_F(Level2, WrongDropsInTheNewDressSwingBetweenTenseAndSobbing) {
    tapFor("hint", "h_door", "door");
    carry("hint", "h_dress", "dressPopup.dress", "nuvi.nuvihit");
    ASSERT_TRUE(waitOpen("hint", "h_removedress"));
    ASSERT_TRUE(until([&] { return kit().findAsker("hint")->called(); }, 5));
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        const int before = bar();
        tapOn("shoes"); // her shoes can be picked whatever she waits for
        ticks(1);
        tapAt(60, 460);
        EXPECT_EQ(bar(), before - 2) << "each wrong drop costs while her wish waits";
        seen.push_back(label("nuvi"));
        ticks(11);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"tensedress", "sobbingdress", "tensedress"}));
}

TEST_F(Level2, RufoShowsTheLatestOfEachPairOfClothes) {
    tapFor("hint", "h_door", "door");
    carry("hint", "h_dress", "dressPopup.dress", "nuvi.nuvihit");
    carry("hint", "h_removedress", "rufo.mhit", "basket.baskethit");
    carry("hint", "h_dirtynappy", "rufo.mhit", "dustbin");
    tapFor("hint", "h_smalldoor", "smalldoor");
    carry("hint", "h_nappy", "hitnappy", "rufo.mhit");
    carry("hint", "h_rufodress", "hitrufodress", "rufo.mhit");
    ticks(1);
    EXPECT_EQ(label("rufo.inrufo.body"), "dress1");
    carry("hint", "h_newdress", "hitrufodress", "rufo.mhit");
    ticks(1);
    for (const char* part : {"body", "arm1", "arm2", "pant"})
        EXPECT_EQ(label(std::string("rufo.inrufo.") + part), "dress2") << part;
    carry("hint", "h_socks", "hitnappy", "rufo.mhit");
    ticks(1);
    EXPECT_EQ(label("rufo.inrufo.foot1"), "socks");
    carry("hint", "h_rufoshoes", "rufoshoes", "rufo.mhit");
    ticks(1);
    EXPECT_EQ(label("rufo.inrufo.foot2"), "shoes");
    EXPECT_EQ(label("rufo.inrufo.body"), "dress2");
}

} // namespace
} // namespace cwtest
