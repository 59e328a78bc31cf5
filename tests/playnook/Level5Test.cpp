// Level 5, the missing-toy game, played by its walkthrough through its three rounds to the popup and the
// won screen; a round in which Rufo grabs the rattle; Ethan's wrong guess in round 3.

#include "PlaynookFixture.hpp"

#include "sound/catalogues/PlaynookSounds.hpp"

namespace cwtest {
namespace {

using S = cw::PlaynookSounds;

class Level5 : public PlaynookFixture {
protected:
    void SetUp() override {
        PlaynookFixture::SetUp();
        toLevel(5);
    }
    // The children shut their eyes and the toy to take away is chosen on the zoomed tray.
    void choose(const std::string& toy) {
        tapFor("chint", "h_asknuvi", "nuvi1.nuvihit");
        // The teacher's talk ends in the glow, which stays on from round 1.
        ASSERT_TRUE(until([&] { return label("caretaker1") == "selecttalk"; }, 200)) << "no choice asked";
        ASSERT_TRUE(until([&] { return label("caretaker1") != "selecttalk"; }, 200));
        EXPECT_FALSE(level().child("zoomTray." + toy).filters.empty()) << "no glow";
        tapOn("zoomTray." + toy);
        if (toy == "trayrattle") {
            carry("chint", "h_rattle", "rufo1.mhit", "trayrattle1"); // Rufo has grabbed it
        }
        tapFor("chint", "h_nuvieye", "nuvi1.nuvihit");
    }
    void putBack(const std::string& toy) { carry("chint", toy, toy + "1", "droptray"); }
    void playRounds(const std::string& first, const std::string& second, const std::string& third) {
        carry("chint", "h_tray", "tray", "droptray");
        choose(first);
        tapFor("ehint", "h_asktoans", "ethan1.ehit"); // round 1: Ethan knows it
        putBack(first);
        choose(second);
        tapFor("hint", "h_asktoans", "nuvi1.nuvihit"); // round 2: the heroine knows it
        putBack(second);
        choose(third);
        tapFor("ehint", "h_asktoans", "ethan1.ehit"); // round 3: Ethan is wrong, the heroine right
        tapFor("hint", "h_asktoans", "nuvi1.nuvihit");
    }
    void playThePrizeAndTheMother(bool octopusAside) {
        ASSERT_TRUE(waitOpen("chint", "h_askrewardoctopus", 300));
        tapOn(octopusAside ? "trayoctopus1" : "droptray");
        ticks(1);
        dropOn("caretaker1.chit");
        carry("chint", "h_rewardoctopus", "caretaker1.chit", "nuvi1.nuvihit");
        carry("momhint", "h_asknuvi", "mom1.momhit", "dropmom2");
    }
};

// The walkthrough takes the pen, the shoe and the apple.
TEST_F(Level5, ThreeRoundsThePrizeAndTheMotherToTheWonScreen) {
    EXPECT_EQ(level().tf("txtTime").text, "06:00");
    const char* const taken[] = {"traypen", "trayshoe", "trayapple"};
    int round = 0;
    bool choosing = false; // the teacher's talk that asks for a choice
    const auto glowing = [&] {
        // The talk ends in the glow, which stays on from round 1.
        if (choosing && label("caretaker1") != "selecttalk" && round < 3) {
            const std::string toy = std::string("zoomTray.") + taken[round++];
            EXPECT_FALSE(level().child(toy).filters.empty()) << "no glow on " << toy;
        }
        choosing = label("caretaker1") == "selecttalk";
        return timesServed("hint h_asktoans") == 2;
    };
    ASSERT_TRUE(walk("level5", glowing));
    EXPECT_EQ(round, 3);
    EXPECT_EQ(label("tray1"), "trayapple") << "round 3's toy stays away";
    walkPast("momhint h_asknuvi");
    EXPECT_EQ(score(), 1900);
    ASSERT_TRUE(until([&] { return label("nuvi1") == "happy"; }, 300));
    expectPopup(1900, 1800);
    tapOn("levelUp.scoreBox.btnNext");
    EXPECT_EQ(statics().totalScore[5], 3700);
    EXPECT_TRUE(doc().youWin) << "after the last level, the won screen";
    EXPECT_EQ(statics().currentLevel, 1) << "Next raised it to 6; the won screen starts the run over";
}

TEST_F(Level5, TheRattleIsGrabbedByRufoAndAsksOneWishMore) {
    playRounds("trayrattle", "traypen", "trayoctopus");
    playThePrizeAndTheMother(true); // round 3 took the octopus: the prize is the one lying aside
    EXPECT_EQ(score(), 2000);
}

TEST_F(Level5, EthanGuessesAnotherToyThanTheOneTaken) {
    carry("chint", "h_tray", "tray", "droptray");
    for (const char* toy : {"traypen", "trayapple"}) {
        choose(toy);
        tapFor(toy == std::string("traypen") ? "ehint" : "hint", "h_asktoans",
               toy == std::string("traypen") ? "ethan1.ehit" : "nuvi1.nuvihit");
        putBack(toy);
    }
    choose("trayshoe"); // the toy his thought first shows
    tapFor("ehint", "h_asktoans", "ethan1.ehit");
    ASSERT_TRUE(until([&] { return playing(S::SOUND_EAPPLE) || playing(S::SOUND_ESHOE); }, 30));
    EXPECT_TRUE(playing(S::SOUND_EAPPLE)) << "he names the apple, not the missing shoe";
}

TEST_F(Level5, AToyDroppedBesideTheTrayFliesBackToWhereItLay) {
    carry("chint", "h_tray", "tray", "droptray");
    choose("traypen");
    tapFor("ehint", "h_asktoans", "ethan1.ehit");
    ASSERT_TRUE(waitOpen("chint", "traypen"));
    tapOn("traypen1");
    ASSERT_TRUE(kit().carrying());
    ticks(1);
    const int before = bar();
    tapAt(480, 190); // nowhere
    EXPECT_EQ(bar(), before - 2) << "the waiting teacher costs two frames";
    ASSERT_TRUE(until([&] { return !kit().carrying(); }, 100)) << "the pen never flies back";
    EXPECT_TRUE(visible("traypen1"));
    EXPECT_EQ(clip("traypen1").currentFrame(), 1) << "it lies aside again";
    EXPECT_TRUE(open("chint", "traypen"));
    putBack("traypen");
}

TEST_F(Level5, TheRattleFromRufoCannotBeDroppedWrongly) {
    carry("chint", "h_tray", "tray", "droptray");
    tapFor("chint", "h_asknuvi", "nuvi1.nuvihit");
    ASSERT_TRUE(until([&] { return label("caretaker1") == "selecttalk"; }, 200));
    ASSERT_TRUE(until([&] { return label("caretaker1") != "selecttalk"; }, 200));
    tapOn("zoomTray.trayrattle");
    ASSERT_TRUE(waitOpen("chint", "h_rattle"));
    tapOn("rufo1.mhit");
    ticks(1);
    const int before = bar();
    tapAt(480, 190);
    ticks(30);
    EXPECT_TRUE(kit().carrying()) << "the rattle stays on the pointer";
    EXPECT_EQ(bar(), before);
    dropOn("trayrattle1");
    EXPECT_FALSE(kit().carrying());
}

} // namespace
} // namespace cwtest
