// What a player sees on every frame of every walkthrough, under three seeds, and of every script of the
// episodes: the checks of tests/art/ScreenChecks.hpp on each frame, and no look that blinks
// (tests/art/Flicker.hpp).

#include "Flicker.hpp"
#include "Planted.hpp"
#include "PlayedScreens.hpp"
#include "ScreenChecks.hpp"
#include "StageReading.hpp"

#include "episode/LevelBase.hpp"
#include "episode/kit/LevelKit.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace cwtest {
namespace {

// Every check on every frame of a run, as drawn (a screen swap under way aside); the screens on which
// something drawn was checked, how many open wishes' pictures were compared with what serves them and how
// many hint fingers were held against it.
std::set<std::string> checkEveryScreen(const std::function<PlayedRun(const PlayWatch&)>& play,
                                       const std::string& run, int* wishesCompared = nullptr,
                                       int* fingersJudged = nullptr) {
    ScreenChecks checks;
    FlickerWatch flicker;
    std::set<std::string> screens;
    PlayWatch watch;
    watch.frame = [&](const PlayedFrame& f) {
        if (!f.ticked || f.screen.empty()) return;
        const StageReading r = withoutStandIns(readStage(rt::Stage::current()));
        if (!r.seen.empty()) screens.insert(f.screen);
        const FrameCast cast = castOfRunningLevel(r);
        checks.frame(f, r, cast);
        flicker.frame(f, r, cast.followPointer);
    };
    const PlayedRun r = play(watch);
    EXPECT_TRUE(r.finished) << r.output;
    EXPECT_EQ(r.exitCode, 0) << r.output;
    for (const std::string& problem : r.problems)
        ADD_FAILURE() << "problem: " << problem;
    checks.report(run);
    if (wishesCompared) *wishesCompared = checks.wishesCompared;
    if (fingersJudged) *fingersJudged = checks.fingersJudged;
    for (const std::string& blink : flicker.blinks())
        ADD_FAILURE() << "a look that blinks in " << run << ": " << blink;
    return screens;
}

// A run that checked no screen of its episode checked nothing: a frame with something drawn on a screen
// of the episode was judged.
void expectEpisodeScreens(const std::set<std::string>& screens, const std::string& episode) {
    EXPECT_TRUE(std::any_of(screens.begin(), screens.end(),
                            [&](const std::string& s) { return s.starts_with(episode + "-"); }))
        << "no frame of a screen of " << episode << " was checked (" << screens.size() << " screens)";
}

// The screens only the episodes' scripts reach: settings, credits, how-to-play, pause and lost screens,
// and the moments of a level its script meets and no walkthrough does.
class ScriptedScreens : public ::testing::TestWithParam<Scripted> {};

TEST_P(ScriptedScreens, ButtonsSayWhatTheyDoAndTextsArePlainAndWhole) {
    const Scripted& s = GetParam();
    const auto screens =
        checkEveryScreen([&](const PlayWatch& w) { return playScripted(s, w); }, scriptedRun(s));
    expectEpisodeScreens(screens, s.episode);
}

// A process builds either stand-in levels or the episodes' own, whichever it loads a module with first:
// the scripts through the screens run in a program of their own.
#ifdef CW_ART_STAND_IN_LEVELS
INSTANTIATE_TEST_SUITE_P(Scripts, ScriptedScreens, ::testing::ValuesIn(episodeScripts(true)),
                         [](const auto& info) { return scriptedName(info.param); });
#else
INSTANTIATE_TEST_SUITE_P(Scripts, ScriptedScreens, ::testing::ValuesIn(episodeScripts(false)),
                         [](const auto& info) { return scriptedName(info.param); });

class EveryScreen : public ::testing::TestWithParam<Played> {};

// One walk per episode and seed (a ctest each).
TEST_P(EveryScreen, ButtonsSayWhatTheyDoAndTextsArePlainAndWhole) {
    const Played& p = GetParam();
    int wishesCompared = 0, fingers = 0;
    const auto screens =
        checkEveryScreen([&](const PlayWatch& w) { return playWatched(p.episode, p.seed, w); },
                         p.episode + " under seed " + std::to_string(p.seed), &wishesCompared, &fingers);
    expectEpisodeScreens(screens, p.episode);
    // The bubbles' pictures were compared with what serves their wishes, read from the levels' rows.
    EXPECT_GT(wishesCompared, 0) << "no open wish's picture was compared with what serves it";
    // Every episode's levels show a hint finger while a wish is open: the rule met the game's frames.
    EXPECT_GT(fingers, 0) << "no hint finger of " << p.episode << " was held against what serves a wish";
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, EveryScreen, ::testing::ValuesIn(episodesUnderThreeSeeds()),
                         [](const auto& info) { return playedName(info.param); });

// The walkthroughs' check judges the game's own frames: a look planted into the frames of a level as its
// walkthrough plays it, swapping its picture on every frame, is reported as a blink by that same check.
TEST(EveryScreenCheck, ReportsALookThatBlinksOnTheGamesFrames) {
    const PlantedLooks looks(R"("red": {"look": {"emoji": "🟥", "box": [40, 40]}},
                                "blue": {"look": {"emoji": "🟦", "box": [40, 40]}})");
    const Plant blinking = [&](cw::LevelKit& kit,
                               const PlayedFrame& f) -> std::shared_ptr<rt::DisplayObject> {
        auto look = looks.make(f.tick % 2 ? "red" : "blue", "plantedBlink");
        if (!look) return nullptr;
        look->x = 40;
        look->y = 440;
        kit.level().addChild(look);
        return look;
    };
    const std::vector<std::string> failures = failuresOf([&] {
        checkEveryScreen(
            [&](const PlayWatch& w) {
                return playWatched(oneLevel("Cradlewee", 1), 1, plantedIn(w, blinking));
            },
            "Cradlewee level 1 with a look planted");
    });
    EXPECT_TRUE(std::any_of(failures.begin(), failures.end(),
                            [](const std::string& m) {
                                return m.find("a look that blinks") != std::string::npos &&
                                       m.find("plantedBlink") != std::string::npos;
                            }))
        << failures.size() << " failures, none a blink of the planted look";
}

TEST(PlainWords, TellsNamesAndNumbersFromWords) {
    struct Case {
        const char* words;
        bool caption;
        bool plain;
    };
    for (const Case& c :
         {Case{"the warm milk", true, true}, Case{"level 3", true, true}, Case{"02:29", false, true},
          Case{"1200", false, true}, Case{"toy1", true, false}, Case{"mash 9", true, false},
          Case{"green food 8/8", true, false}, Case{"0.00", false, false}, Case{"(box place)", true, false},
          Case{"hint_arrow", true, false}, Case{"babyToy", true, false}, Case{"Kinfold.so", false, false},
          Case{"Level 2: how to play", false, true}, Case{"rating", true, false}, Case{"0", false, true},
          Case{"balls shot: 1 of 5", true, true}})
        EXPECT_EQ(notPlain(c.words, c.caption).empty(), c.plain) << c.words;
}
#endif

} // namespace
} // namespace cwtest
