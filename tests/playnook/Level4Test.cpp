// Level 4, the nursery afternoon, played by its walkthrough over its three screens to the popup: the hall
// door once the hint hand shows it, lunch, the new children, the crib, the passing game's two turns, the
// dance and the chocolates; the knock that points at the door; the bib picked before its wish.

#include "PlaynookFixture.hpp"

#include "sound/catalogues/PlaynookSounds.hpp"

namespace cwtest {
namespace {

using S = cw::PlaynookSounds;

class Level4 : public PlaynookFixture {
protected:
    void SetUp() override {
        PlaynookFixture::SetUp();
        toLevel(4);
    }
    // The walkthrough, pausing where the screens change and where the passing game's ball stops.
    void playTheHallAndLunch() {
        walkPast("chint h_asktable");
        ASSERT_TRUE(until([&] { return level().currentFrame() == 5; }, 10)) << "lunch";
        walkPast("chint h_askrufo");
        ASSERT_TRUE(until([&] { return level().currentLabel() == "stopScreen2"; }, 600)) << "the play room";
    }
    void playThePlayRoom() {
        ASSERT_TRUE(until([&] { return clip("hand").currentFrame() == 6; }, 60))
            << "the knock points at the door";
        walkPast("hint h_ball");
        ASSERT_TRUE(until([&] { return label("ava3") == "tellherself"; }, 400)) << "the ball stops with Ava";
        walkPast("hint h_ball", 2);
        ASSERT_TRUE(until([&] { return label("ethan3") == "showact"; }, 400)) << "then with Ethan";
        walkPast("chint h_echoco");
    }
};

TEST_F(Level4, TwentyThreeStepsOverThreeScreensToThePopup) {
    EXPECT_EQ(level().tf("txtTime").text, "06:00");
    playTheHallAndLunch();
    playThePlayRoom();
    EXPECT_EQ(score(), 2300);
    EXPECT_EQ(bar(), 93);
    EXPECT_EQ(level().tf("txtTime").text, "06:00");
    winAndGoOn("nuvi4", 2300, 1800);
}

// The lunch tray's things are picked from zones of their own: what a child sees over each zone is the
// thing it gives, from the first wish to the last, as the tray empties.
TEST_F(Level4, EachLunchThingIsDrawnOverTheZoneItIsPickedFrom) {
    walkPast("chint h_asktable");
    struct Row {
        const char *before, *asker, *wish, *zone, *drawn;
    };
    const Row rows[] = {{"", "hint", "h_fries", "pickfries", "🍟"},
                        {"chint h_bib", "chint", "h_bowl", "pickbowl", "🥣"},
                        {"", "chint", "h_spoon", "pickspoon", "🥄"},
                        {"chint h_tissue", "chint", "h_milk", "pickmilk", "🍼"}};
    for (const Row& r : rows) {
        if (*r.before) walkPast(r.before);
        ASSERT_TRUE(waitOpen(r.asker, r.wish)) << r.wish;
        EXPECT_EQ(drawnOver(r.zone), r.drawn) << r.wish;
        walkPast(std::string(r.asker) + " " + r.wish);
    }
}

TEST_F(Level4, TheHallDoorWaitsForTheHintHand) {
    tapOn("door1");
    EXPECT_EQ(score(), 0) << "not in the first two frames";
    EXPECT_EQ(label("caretaker1"), "blank");
    ticks(3);
    tapOn("door1");
    EXPECT_EQ(score(), 100);
    EXPECT_EQ(label("caretaker1"), "comein");
}

TEST_F(Level4, TheBibBeforeItsWishFliesBackCostingTheWaitingHeroine) {
    ASSERT_TRUE(until([&] { return clip("hand").currentFrame() == 16; }, 10));
    tapOn("door1");
    carry("chint", "h_asktable", "caretaker1.chit", "dropct2");
    ASSERT_TRUE(waitOpen("hint", "h_fries"));
    ASSERT_TRUE(until([&] { return kit().findAsker("hint")->called(); }, 5));
    const int before = bar();
    tapOn("bib");
    ASSERT_TRUE(kit().carries("Dbib"));
    ticks(1);
    tapAt(700, 300);
    EXPECT_TRUE(kit().returning());
    EXPECT_TRUE(playing(S::SOUND_DROP));
    EXPECT_EQ(label("nuvi2"), "tense") << "her fries wait";
    EXPECT_EQ(bar(), before - 2);
    ticks(10);
    EXPECT_EQ(clip("bib").currentFrame(), 1) << "back on its hook";
}

} // namespace
} // namespace cwtest
