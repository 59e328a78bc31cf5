// The doctor level played to its popup by its walkthrough in both orders of the two carry wishes, and a
// wrong drop while the doctor waits.

#include "LevelFixture.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/TextField.hpp"

#include <cmath>

namespace cwtest {
namespace {

// The unit the machine draws right beside its weight, on the weight's line: a text of its art, shown, whose
// box starts within a few pixels of where the weight's box ends.
bool unitBesideWeight(rt::MovieClip& machine) {
    const rt::TextField& weight = machine.tf("txtWeight");
    const rt::Rect w = weight.concatenatedMatrix().apply(weight.ownBounds());
    for (const auto& child : machine.children()) {
        const rt::TextField* t = child->asTextField();
        if (!t || t == &weight || t->text != "kg" || !t->effectivelyVisible()) continue;
        const rt::Rect u = t->concatenatedMatrix().apply(t->ownBounds());
        if (std::fabs(u.y - w.y) < 2 && u.x >= w.x + w.width - 4 && u.x <= w.x + w.width + 8) return true;
    }
    return false;
}

class Level4Test : public LevelFixture {
protected:
    // Plays the level by its walkthrough; returns the order drawn ("fr_weight" or "fr_injection" first).
    // On the way: the weighing machine's display, each text it shows, and the notepad's ticks.
    std::string playToPopup() {
        std::string first;
        std::vector<std::string> shown{text("machine.txtWeight")};
        const auto watching = [&](const std::function<bool()>& done) {
            return [&, done] {
                if (first.empty() && label("bubbleD") == "canAct" &&
                    (label("bubbleD.hint") == "fr_weight" || label("bubbleD.hint") == "fr_injection"))
                    first = label("bubbleD.hint");
                if (text("machine.txtWeight") != shown.back()) {
                    shown.push_back(text("machine.txtWeight"));
                    EXPECT_TRUE(unitBesideWeight(clip("machine"))) << "no unit beside " << shown.back();
                }
                return done();
            };
        };
        EXPECT_TRUE(walk("level4", watching([&] { return asks("bubbleD", "moveHand"); })));
        EXPECT_EQ(frame("zoomNote.mc1.tick2"), 2); // the notepad keeps the injection's tick
        EXPECT_TRUE(walk("level4", watching([&] { return asks("bubbleM", "wantRufo"); })));
        EXPECT_EQ(frame("zoomNote.mc1.tick1"), 2);
        EXPECT_EQ(frame("zoomNote.mc1.tick3"), 2);
        EXPECT_TRUE(walk("level4", watching([&] { return label("levelUp") == "end"; })));
        // The display holds the number alone; its unit is the machine's art.
        EXPECT_EQ(shown, (std::vector<std::string>{"", "8.50", "8.80", "9.05", "8.90", "9.0"}));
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
