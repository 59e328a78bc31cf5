// Level 3, playtime: both corner orders, the ball-catch game whatever its three throws draw, Granny's
// gift and the baby gym to the popup; the loss to the clock.

#include "NurseryFixture.hpp"

#include "runtime/Random.hpp"

#include <map>
#include <set>

namespace cwtest {
namespace {

class Playtime : public NurseryFixture {
protected:
    void start(unsigned seed) {
        rt::Random::shared().seed(seed);
        startLevel(3);
    }
    // Serves every wish as it comes; `putAside` tells whether a missed last throw asked for the ball.
    bool playAll(bool* putAside = nullptr);
};

// The taps for each wish; the throws are hidden wishes served by a tap on the ball.
const std::map<std::string, std::vector<std::string>>& serves() {
    static const std::map<std::string, std::vector<std::string>> table{
        {"h_nuvipaint", {"HEROINE", "hitfloor1"}},
        {"h_nuvibasketball", {"HEROINE", "hitfloor"}},
        {"h_ball", {"ball1", "nuvi1.hitnuvi1"}},
        {"h_nuvi2", {"HEROINE", "hitcenter"}},
        {"h_ball1", {"ball2", "hitballdrop"}},
        {"h_pickball", {"FETCH", "hitballdrop"}},
        {"h_wball", {"ROLLED", "hitfloor1"}},
        {"h_gift", {"gift", "nuvi.hitnuvi"}},
        {"h_granny", {"granny1.hitgranny"}},
        {"h_cribtoy", {"crib.cribtoy"}},
        {"h_sit", {"nuvi.hitnuvi", "hitnuvisit"}},
        {"h_bed", {"bed", "hitbed"}},
        {"h_spillow",
         {"drag_spillow1", "gym.spillow1", "drag_spillow2", "gym.spillow2", "drag_spillow3", "gym.spillow3",
          "drag_spillow4", "gym.spillow4"}},
        {"h_pillow", {"bpillow", "gym.bpillow"}},
        {"h_candy", {"candy", "nuvi3.hitnuvi"}},
        {"h_pipe", {"pipe", "gym"}},
        {"h_toy", {"toy", "hittoy"}},
        {"h_rufo", {"crib.hitrufo", "gym.hitgym"}},
        {"h_toyclick", {"hittoy"}},
    };
    return table;
}

bool Playtime::playAll(bool* putAside) {
    static const std::set<std::string> throwWishes{"h_right", "h_wrong1", "h_wrong2"};
    bool aside = false;
    while (true) {
        std::string next;
        const bool came = waitFor(
            [&] {
                if (label("nuvi3") == "happy") return true;
                const std::string w = nuvi().nextAction();
                if (throwWishes.count(w) && wishIs(w)) next = w;
                for (const auto& [wish, taps] : serves()) {
                    cw::Asker& a = wish == "h_granny" ? level().asker("G") : nuvi();
                    if (level().wants(a, wish)) next = wish;
                }
                return !next.empty();
            },
            2500);
        if (!came) {
            ADD_FAILURE() << "no wish came; Nuvi's is " << nuvi().nextAction();
            return false;
        }
        if (next.empty()) break; // the win pose
        if (throwWishes.count(next)) {
            tapOn("ball");
            continue;
        }
        if (next == "h_wball") aside = true;
        for (std::string t : serves().at(next)) {
            if (t == "HEROINE") {
                for (const auto& [who, zone] :
                     {std::pair{"nuvi", "nuvi.hitnuvi"}, std::pair{"nuvi1", "nuvi1.hitnuvi1"},
                      std::pair{"nuvi2", "nuvi2.hitnuvi2"}})
                    if (nuvi().current().get() == &clip(who)) t = zone;
            } else if (t == "FETCH" || t == "ROLLED") {
                t = clip("wball12").currentFrame() == 1  ? "wball12"
                    : clip("wball2").currentFrame() == 1 ? "wball2"
                                                         : "nuvi.hitnuvi";
            }
            tapOn(t);
        }
    }
    if (putAside) *putAside = aside;
    return true;
}

TEST_F(Playtime, EveryDrawnRunReachesThePopupWithItsScore) {
    std::set<std::string> firsts;
    std::set<bool> asides;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        start(seed);
        firsts.insert(nuvi().nextAction());
        bool putAside = false;
        ASSERT_TRUE(playAll(&putAside));
        ASSERT_EQ(label("nuvi3"), "happy");
        EXPECT_EQ(level().gameScore(), putAside ? 2600 : 2500) << "25 wishes, 26 when the last throw missed";
        asides.insert(putAside);
        ASSERT_TRUE(waitFor([&] { return statics().levelup; }, 41));
        EXPECT_EQ(level().barFrame(), 100);
        EXPECT_EQ(level().bonusScore(), level().levelTime() * 10);
        host->unload();
    }
    EXPECT_EQ(firsts.size(), 2u) << "either corner comes first";
    EXPECT_EQ(asides.size(), 2u) << "the last throw is caught in some runs and missed in others";
}

TEST_F(Playtime, TheClockLosesTheLevelAt0) {
    start(1);
    ticks(300 * 25);
    EXPECT_TRUE(doc().youLose);
}

} // namespace
} // namespace cwtest
