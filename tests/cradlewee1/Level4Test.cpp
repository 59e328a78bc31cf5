// The doctor level played to its popup in both orders of the two carry wishes, and lost to the clock.

#include "LevelFixture.hpp"

namespace cwtest {
namespace {

class Level4Test : public LevelFixture {
protected:
    // Serves the doctor's carry wish `wish` with the brother at `from`; `to` takes him.
    void carryBrother(const std::string& wish, const std::string& from, const std::string& to) {
        ASSERT_TRUE(waitForWish("bubbleD", wish)) << wish;
        carry(from, to);
    }

    // Plays the chain; returns the order drawn ("fr_weight" or "fr_injection" first).
    std::string playToPopup() {
        EXPECT_TRUE(waitForWish("bubbleD", "wantPuppet"));
        carry("puppet", "doctor.hit");
        EXPECT_TRUE(waitForWish("bubbleH", "wantPuppet"));
        carry("hitPuppet", "hitPuppetPlace");
        EXPECT_TRUE(waitFor([&] { return label("bubbleD") == "canAct"; }));
        const std::string first = label("bubbleD.hint");
        if (first == "fr_weight") {
            carry("hitRufo", "hitMachine");
            std::vector<std::string> shown{text("machine.txtWeight")};
            for (int i = 0; i < 20; ++i) {
                ticks(1);
                if (text("machine.txtWeight") != shown.back()) shown.push_back(text("machine.txtWeight"));
            }
            EXPECT_EQ(shown, (std::vector<std::string>{"", "8.50", "8.80", "9.05", "8.90", "9.0"}));
            carryBrother("fr_injection", "hitMachine", "hitBed");
        } else {
            EXPECT_EQ(first, "fr_injection");
            carry("hitRufo", "hitBed");
        }
        EXPECT_TRUE(waitForWish("bubbleD", "openCloth"));
        tapOn("rufo");
        EXPECT_TRUE(waitForWish("bubbleD", "removePant"));
        carry("rufo", "hitPant");
        EXPECT_TRUE(waitForWish("bubbleD", "wantInjection"));
        carry("injection", "doctor.hit");
        EXPECT_TRUE(waitForWish("bubbleH", "clickMe"));
        tapOn("nuvi");
        EXPECT_TRUE(waitForWish("bubbleM", "clickMe"));
        tapOn("mom");
        EXPECT_TRUE(waitForWish("bubbleD", "giveInjection"));
        carry("hitInjection", "rufo");
        EXPECT_TRUE(waitForWish("bubbleD", "moveHand"));
        EXPECT_EQ(frame("zoomNote.mc1.tick2"), 2); // the notepad keeps the injection's tick
        strokeOver("hitRufoFace", 5);
        EXPECT_TRUE(waitForWish("bubbleD", "putBandage"));
        carry("bandage", "rufo");
        EXPECT_TRUE(waitForWish("bubbleD", "dropPant"));
        carry("pant", "rufo");
        EXPECT_TRUE(waitForWish("bubbleH", "wantPuppet1"));
        carry("puppet1", "nuvi");
        EXPECT_TRUE(waitForWish("bubbleD", "closeCloth"));
        tapOn("rufo");
        if (first == "fr_injection") {
            carryBrother("fr_weight", "rufo", "hitMachine");
            carryBrother("dropRufo", "hitMachine", "hitBed");
        }
        EXPECT_TRUE(waitForWish("bubbleD", "giveDrops"));
        carry("hitDrops", "doctor.hit");
        EXPECT_TRUE(waitForWish("bubbleM", "wantRufo"));
        EXPECT_EQ(frame("zoomNote.mc1.tick1"), 2);
        EXPECT_EQ(frame("zoomNote.mc1.tick3"), 2);
        carry("rufo", "mom.hit1");
        EXPECT_TRUE(waitForWish("bubbleD", "giveMedicines"));
        carry("tray", "nuvi");
        EXPECT_TRUE(waitForWish("bubbleM", "consoleNuvi"));
        tapOn("mom");
        EXPECT_TRUE(waitFor([&] { return label("levelUp") == "end"; }));
        return first;
    }
};

TEST_F(Level4Test, BothOrdersOfTheCarryWishesReachThePopup) {
    bool weighedFirst = false, injectedFirst = false;
    for (unsigned seed = 1; seed <= 12 && !(weighedFirst && injectedFirst); ++seed) {
        startLevel(4, seed);
        const std::string first = playToPopup();
        const int wishes = first == "fr_weight" ? 19 : 20; // the injection first adds "dropRufo"
        EXPECT_EQ(text("levelUp.scoreBox.levelScore"), std::to_string(wishes * 100));
        EXPECT_EQ(frame("gameBar"), 100);
        const auto r = record(4);
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[0], wishes * 100);
        EXPECT_EQ(r[2], r[0] + r[1]);
        EXPECT_EQ(statics().levelStar[4], 3);
        (first == "fr_weight" ? weighedFirst : injectedFirst) = true;
        host->unload();
    }
    EXPECT_TRUE(weighedFirst);
    EXPECT_TRUE(injectedFirst);
}

TEST_F(Level4Test, WrongDropOfTheBandageWhileTheDoctorWaitsCostsBarAndMood) {
    startLevel(4);
    ASSERT_TRUE(waitForWish("bubbleD", "wantPuppet"));
    tapOn("bandage");
    tapOn("nuvi"); // not a drop for any open wish: it flies home
    EXPECT_EQ(frame("gameBar"), 1);
    EXPECT_EQ(label("doctor"), "tense");
    EXPECT_TRUE(waitFor([&] { return object("bandage")->visible; }, 12));
}

} // namespace
} // namespace cwtest
