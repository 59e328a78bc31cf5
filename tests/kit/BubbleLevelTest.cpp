// The synthetic bubble-form level played end to end: taps through the stage's pointer input, frames
// through the stage's tick, the real document and container above it.

#include "KitTestEpisode.hpp"

#include "episode/Screen.hpp"
#include "runtime/Stage.hpp"
#include "runtime/TextField.hpp"
#include "runtime/Tween.hpp"

namespace kittest {
namespace {

class BubbleLevel : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        start(bubbleEpisode());
    }
    KitBubbleLevel& lvl() const { return level<KitBubbleLevel>(); }
    cw::Asker& heroine() const { return lvl().asker("H"); }
    cw::Asker& brother() const { return lvl().asker("M"); }
    // Frames until the heroine's first wish stands open (its bubble's callback in level frame 15).
    void untilFirstWishOpen() { ticks(15); }
    // Serves the first wish with the bottle and waits out the happy pause, which posts the brother's.
    void serveMilkThenOpenHug() {
        untilFirstWishOpen();
        tapTarget("bottle");
        tap("hitBaby");
        ticks(20 + 7);
    }
    std::string clock() const { return lvl().tf("txtTime").text; }
    // Both wishes served, the happy pause out, the popup at rest and its stars in.
    void playToPopupAtRest() {
        serveMilkThenOpenHug();
        tapTarget("rufo");
        ticks(20 + 13 + 8);
        ASSERT_TRUE(lvl().popupAtRest());
    }
};

TEST_F(BubbleLevel, FirstWishAndItsBubbleComeOnTheirFrames) {
    ticks(9);
    EXPECT_EQ(lvl().firstWishes, 0);
    ticks(1);
    EXPECT_EQ(lvl().firstWishes, 1) << "the first-wish timer runs out on level frame 10";
    EXPECT_TRUE(heroine().showBubble());
    ticks(3);
    EXPECT_EQ(clipOf("bubbleH").currentFrame(), 1);
    ticks(1);
    EXPECT_EQ(clipOf("bubbleH").currentFrame(), 2) << "posted on frame 10 with delay 5: plays on frame 14";
    EXPECT_EQ(clipOf("bubbleH.hint").currentLabel(), "milk");
    EXPECT_TRUE(heroine().isWaiting());
    ticks(1);
    EXPECT_EQ(clipOf("bubbleH").currentLabel(), "canAct");
    EXPECT_EQ(lvl().openings, 1);
    EXPECT_TRUE(heroine().open());
    ticks(10);
    EXPECT_EQ(lvl().openings, 1) << "an open bubble calls back once";
}

TEST_F(BubbleLevel, PlayedToTheLevelUpPopupByTaps) {
    untilFirstWishOpen();
    tapTarget("bottle");
    EXPECT_TRUE(lvl().carries("Dbottle"));
    EXPECT_FALSE(clipOf("bottle").visible) << "the home hides while its copy is carried";
    EXPECT_FALSE(clipOf("bigHand").visible);
    EXPECT_TRUE(sound().effectPlaying(Fx::CLICK));

    tap("hitBaby");
    EXPECT_FALSE(lvl().carrying());
    EXPECT_EQ(lvl().gameScore(), 100);
    EXPECT_EQ(lvl().barFrame(), 9);
    EXPECT_EQ(clipOf("Dbottle").x, -300) << "a right drop parks the copy";
    EXPECT_FALSE(clipOf("bottle").visible) << "and leaves its home hidden";
    EXPECT_TRUE(clipOf("bigHand").visible) << "the hand cursor is back in the same frame";
    EXPECT_EQ(clipOf("bubbleH").currentFrame(), 1);
    EXPECT_EQ(clipOf("nuvi").currentLabel(), "laugh");

    ticks(19);
    EXPECT_EQ(clipOf("nuvi").currentLabel(), "laugh");
    ticks(1);
    EXPECT_EQ(clipOf("nuvi").currentLabel(), "normal") << "the happy pause ends after 20 frames";
    EXPECT_EQ(brother().nextAction(), "hug");
    ticks(7);
    ASSERT_TRUE(brother().open());

    tapTarget("rufo");
    EXPECT_EQ(lvl().gameScore(), 200);
    EXPECT_TRUE(lvl().endFlag()) << "the last wish is served";
    ticks(20);
    EXPECT_TRUE(lvl().levelPop());
    EXPECT_TRUE(lvl().endGame());
    EXPECT_TRUE(statics().isLevelUp);
    lvl().playEffects("laugh");
    EXPECT_FALSE(sound().effectPlaying(Fx::LAUGH)) << "cues are silent once the level has ended";

    tap("levelUp.scoreBox.btnNext");
    EXPECT_FALSE(doc->youWin) << "Next is inert while the popup plays in";
    ticks(13);
    ASSERT_EQ(clipOf("levelUp").currentLabel(), "end");
    EXPECT_FALSE(statics().starFlag);
    tap("levelUp.scoreBox.btnNext");
    EXPECT_FALSE(doc->youWin) << "and while the stars are still coming in";
    ticks(8);
    ASSERT_TRUE(statics().starFlag);

    const int bonus = std::max(0, 200 - 50); // the bonus is far above the score: capped
    EXPECT_EQ(lvl().tf("levelUp.scoreBox.bonusScore").text, std::to_string(bonus));
    EXPECT_EQ(statics().totalScore[1], 200 + bonus);
    EXPECT_EQ(statics().star, 3);
    EXPECT_EQ(statics().levelStar[1], 3);
    tapTarget("levelUp.scoreBox.btnNext");
    EXPECT_TRUE(doc->youWin) << "Next after the last level leads to the won screen";
    EXPECT_FALSE(statics().isLevelUp);
    EXPECT_FALSE(statics().starFlag);
}

TEST_F(BubbleLevel, ReplayBuildsTheLevelAfresh) {
    playToPopupAtRest();
    const cw::LevelBase* played = levelBase();
    tapTarget("levelUp.scoreBox.btnReplay");
    ASSERT_NE(levelBase(), nullptr);
    EXPECT_NE(levelBase(), played) << "the same level, built again";
    EXPECT_EQ(lvl().gameScore(), 0);
    EXPECT_EQ(lvl().tf("txtTime").text, "03:00");
    EXPECT_FALSE(statics().isLevelUp);
    EXPECT_FALSE(statics().starFlag);
}

TEST_F(BubbleLevel, HomeLeadsToTheWelcomeScreen) {
    playToPopupAtRest();
    tapTarget("levelUp.scoreBox.btnHome");
    EXPECT_TRUE(doc->welcome && doc->isChild(doc->welcome.get()));
    EXPECT_FALSE(doc->container);
    EXPECT_FALSE(statics().isLevelUp);
}

TEST_F(BubbleLevel, LostToTheClockByWaiting) {
    EXPECT_EQ(clock(), "03:00");
    ticks(25);
    EXPECT_EQ(clock(), "02:59");
    ticks(4400 - 25);
    tapTarget("bottle");
    ASSERT_TRUE(lvl().carrying());
    ticks(99);
    EXPECT_EQ(clock(), "00:01");
    EXPECT_FALSE(doc->youLose);
    auto kept = std::dynamic_pointer_cast<rt::MovieClip>(lvl().find("Dbottle")->shared());
    ticks(1);
    EXPECT_EQ(kept->x, -300) << "the time-out releases the carried copy";
    ASSERT_TRUE(doc->youLose) << "frame 4,500 of a 180 s clock loses the level";
    EXPECT_EQ(statics().totalScore[1], 0) << "the bare score is recorded";
}

TEST_F(BubbleLevel, ClockRunningOutAfterTheLastWishDoesNotLose) {
    serveMilkThenOpenHug();
    ticks(4490 - 15 - 27);
    tapTarget("rufo");
    ASSERT_TRUE(lvl().endFlag());
    ticks(15);
    EXPECT_EQ(clock(), "00:00");
    EXPECT_FALSE(doc->youLose);
    ticks(10);
    EXPECT_TRUE(lvl().levelPop()) << "the level is won when its happy pause ends";
    EXPECT_EQ(lvl().bonusScore(), 0);
    EXPECT_EQ(statics().star, 1);
}

TEST_F(BubbleLevel, WrongDropGlidesHomeInTenFramesAndCostsBarWhileAWishIsOpen) {
    serveMilkThenOpenHug();
    ASSERT_TRUE(brother().open());
    ASSERT_EQ(lvl().barFrame(), 9);
    clipOf("bottle").visible = true; // a second bottle on the shelf for the next pick
    tapTarget("bottle");
    const rt::Point from = centreOf("txtTime");
    tap("txtTime");
    EXPECT_TRUE(lvl().returning());
    EXPECT_EQ(lvl().barFrame(), 7) << "the brother's wish is open: 2 bar frames";
    EXPECT_EQ(clipOf("rufo").currentLabel(), "tense") << "and he jumps one rung";
    EXPECT_TRUE(sound().effectPlaying(Fx::DROP));

    const double homeX = clipOf("bottle").x;
    ticks(5);
    EXPECT_NEAR(clipOf("Dbottle").x, from.x + (homeX - from.x) * 0.75, 1e-6) << "quadratic ease-out";
    ticks(4);
    EXPECT_TRUE(lvl().returning());
    tap("bottle");
    EXPECT_TRUE(lvl().carries("Dbottle")) << "a tap during the glide neither picks nor drops";
    ticks(1);
    EXPECT_FALSE(lvl().returning());
    EXPECT_FALSE(lvl().carrying());
    EXPECT_TRUE(clipOf("bottle").visible) << "the home is back";
    EXPECT_EQ(clipOf("Dbottle").x, -300);
}

TEST_F(BubbleLevel, WrongDropWithNoWishOpenCostsNothing) {
    ticks(5);
    tapTarget("bottle");
    tap("txtTime");
    EXPECT_TRUE(lvl().returning());
    EXPECT_TRUE(sound().effectPlaying(Fx::DROP));
    EXPECT_EQ(lvl().barFrame(), 1);
    EXPECT_EQ(clipOf("nuvi").currentLabel(), "normal");
}

TEST_F(BubbleLevel, PauseButtonWhileCarryingIsAWrongDropAndDoesNotPause) {
    untilFirstWishOpen();
    tapTarget("bottle");
    tapTarget("btnPause");
    EXPECT_FALSE(statics().Paused);
    EXPECT_TRUE(lvl().returning());
    ticks(10);
    tapTarget("btnPause");
    EXPECT_TRUE(statics().Paused) << "with nothing carried it pauses";
    const std::string shown = clock();
    const int waited = heroine().waitingTime();
    ticks(60);
    EXPECT_EQ(clock(), shown) << "the clock stands still while paused";
    EXPECT_EQ(heroine().waitingTime(), waited) << "so does the ladder";
}

TEST_F(BubbleLevel, LadderStepsAtItsPeriod) {
    untilFirstWishOpen();
    const std::pair<int, const char*> steps[] = {{50, "normal"}, {1, "watch"},    {49, "watch"},
                                                 {1, "tense"},   {50, "sobbing"}, {50, "tense"}};
    for (const auto& [frames, label] : steps) {
        ticks(frames);
        EXPECT_EQ(clipOf("nuvi").currentLabel(), label);
    }
    EXPECT_TRUE(sound().effectPlaying(Fx::TENSE));
}

// The kit's two restarts of an asker's wait, each with both its effects: the wish closed (calm) or left
// open (impatient), and the impatience counted afresh, so her first rung comes a whole period after the
// restart, not when the wait it replaced would have run out.
struct WaitRestart {
    const char* name;
    void (cw::LevelKit::*restart)(cw::Asker&);
    bool openAfter;
};

class WaitRestarted : public BubbleLevel, public ::testing::WithParamInterface<WaitRestart> {};

TEST_P(WaitRestarted, ClosesOrOpensTheWishAndCountsTheWaitFromZero) {
    const WaitRestart& c = GetParam();
    untilFirstWishOpen();
    ticks(40);
    ASSERT_EQ(heroine().waitingTime(), 40);
    (lvl().*c.restart)(heroine());
    EXPECT_EQ(heroine().open(), c.openAfter);
    EXPECT_EQ(heroine().waitingTime(), 0);
    lvl().openWish(heroine()); // her wait runs again from here
    ticks(50);
    EXPECT_EQ(clipOf("nuvi").currentLabel(), "normal") << "the old wait ran out on its old time";
    ticks(1);
    EXPECT_EQ(clipOf("nuvi").currentLabel(), "watch") << "one rung a period after the restart";
}

INSTANTIATE_TEST_SUITE_P(Kit, WaitRestarted,
                         ::testing::Values(WaitRestart{"calm", &cw::LevelKit::calm, false},
                                           WaitRestart{"impatient", &cw::LevelKit::impatient, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A scene that hands over and ends in its frame's work: the next scene is built and its sounds stopped,
// and what the old scene's frame still runs (here the impatience rung that came due) sounds nothing.
TEST_F(BubbleLevel, AHandOverThatEndsTheScenePlaysNoCueOfTheOldSceneAfter) {
    struct HandsOverToItself { // the scene's next scene is a fresh copy of itself, for this test only
        cw::LevelEntry& entry = bubbleEpisode().settings.levels.front();
        const cw::LevelEntry saved = entry;
        HandsOverToItself() { entry.handOverTo = 1; }
        ~HandsOverToItself() { entry = saved; }
    } handsOver;
    untilFirstWishOpen();
    ticks(50);
    ASSERT_EQ(clipOf("nuvi").currentLabel(), "normal") << "her first rung, to watch, comes next frame";
    const cw::LevelBase* old = levelBase();
    bool handed = false;
    lvl().whenRungDue = [&] { handed = lvl().handOverAndEnd(); };
    ticks(1);
    ASSERT_TRUE(handed);
    EXPECT_NE(levelBase(), old) << "the next scene runs";
    EXPECT_FALSE(sound().effectPlaying(Fx::WATCH)) << "the old scene's rung sounded over the next scene";
}

TEST_F(BubbleLevel, HoverSoundOfNextStartsOnTheFirstMoveOntoItAndStopsOnTheNextOut) {
    auto& stage = rt::Stage::current();
    auto moveTo = [&](const std::string& path) {
        const rt::Point p = centreOf(path);
        stage.pointerMove(p.x, p.y);
    };
    moveTo("txtTime");
    EXPECT_FALSE(sound().effectPlaying(Fx::MOUSEOVER));
    moveTo("levelUp.scoreBox.btnNext");
    EXPECT_TRUE(sound().effectPlaying(Fx::MOUSEOVER));
    moveTo("txtTime");
    EXPECT_TRUE(sound().effectPlaying(Fx::MOUSEOVER)) << "leaving Next itself leaves it playing";
    moveTo("scoreText");
    EXPECT_FALSE(sound().effectPlaying(Fx::MOUSEOVER)) << "leaving another object stops it";
}

TEST_F(BubbleLevel, ServedWishIsServedOnce) {
    untilFirstWishOpen();
    tapTarget("bottle");
    tap("hitBaby");
    ASSERT_EQ(lvl().gameScore(), 100);
    EXPECT_FALSE(lvl().completeWish(heroine(), "milk")) << "a second serve of the same wish";
    lvl().bubbleOpened(clipOf("bubbleH")); // a second callback of the served wish's bubble
    EXPECT_TRUE(heroine().isWaiting());
    EXPECT_EQ(lvl().gameScore(), 100);
    EXPECT_EQ(lvl().barFrame(), 9);
}

// The heroine's "milk" asked in frame 10; the level's own rows come first. Each case adds one row
// after them, then taps (a path of its own, or the bottle carried to the brother).
struct RowCase {
    const char* name;
    std::function<void(cw::LevelKit& kit, int& reacted)> add;
    int frames;          // ticks before the taps: 15 the bubble stands open, 11 it is still closed
    bool carryToBrother; // the bottle carried and dropped on the brother; else a tap on `tapped`
    const char* tapped;
    int reactions, score; // what the row did
    bool carrying;        // the bottle on the pointer afterwards
};

class RowKind : public BubbleLevel, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowKind, ServesOnlyTheWishItNamesAndReactsWhenItsTestsHold) {
    const RowCase& c = GetParam();
    int reacted = 0;
    c.add(lvl(), reacted);
    ticks(c.frames);
    if (c.carryToBrother) {
        tapTarget("bottle");
        ASSERT_TRUE(lvl().carries("Dbottle"));
        tap("rufo");
    } else {
        tapTarget(c.tapped);
    }
    EXPECT_EQ(reacted, c.reactions);
    EXPECT_EQ(lvl().gameScore(), c.score);
    EXPECT_EQ(lvl().carries("Dbottle"), c.carrying);
    EXPECT_FALSE(lvl().returning()) << "a row that acted leaves no wrong drop";
}

auto counting(int& reacted) {
    return [&reacted] { ++reacted; };
}

const RowCase ROW_CASES[] = {
    {"TapWhenFalse",
     [](cw::LevelKit& k, int& n) {
         k.addTap({.name = "rufo", .asker = "H", .wish = "milk", .then = counting(n), .when = [] {
                       return false;
                   }});
     },
     15, false, "rufo", 0, 0, false},
    {"TapWhenTrue",
     [](cw::LevelKit& k, int& n) {
         k.addTap({.name = "rufo", .asker = "H", .wish = "milk", .then = counting(n), .when = [] {
                       return true;
                   }});
     },
     15, false, "rufo", 1, 100, false},
    {"TapAtClosedBubble",
     [](cw::LevelKit& k, int& n) {
         k.addTap({.name = "rufo", .asker = "H", .wish = "milk", .then = counting(n), .atOpenBubble = false});
     },
     11, false, "rufo", 1, 100, false},
    {"TapOfNoWish", [](cw::LevelKit& k, int& n) { k.addTap({.name = "rufo", .then = counting(n)}); }, 15,
     false, "rufo", 1, 0, false},
    {"PickThatServes",
     [](cw::LevelKit& k, int& n) {
         k.addPick({.name = "bottle", .asker = "H", .wish = "milk", .tap = counting(n)});
     },
     15, false, "bottle", 1, 100, false},
    {"PickOfAWishNotHeld",
     [](cw::LevelKit& k, int& n) {
         k.addPick({.name = "bottle", .asker = "H", .wish = "hug", .tap = counting(n)});
     },
     15, false, "bottle", 0, 0, true},
    {"DropThatKeepsItsCopy",
     [](cw::LevelKit& k, int& n) {
         k.addDrop({.copy = "Dbottle",
                    .asker = "H",
                    .wish = "milk",
                    .target = "rufo",
                    .then =
                        [&k, &n] {
                            ++n;
                            k.forgetHome(); // else the wrong drop's glide takes it home
                        },
                    .keepsCopy = true});
     },
     15, true, "", 1, 100, true},
    {"DropOfNoWish",
     [](cw::LevelKit& k, int& n) { k.addDrop({.copy = "Dbottle", .target = "rufo", .then = counting(n)}); },
     15, true, "", 1, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Kit, RowKind, ::testing::ValuesIn(ROW_CASES),
                         [](const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; });

TEST_F(BubbleLevel, CompletingAWishServesOnlyTheWishTheAskerHolds) {
    ticks(11);
    EXPECT_FALSE(lvl().completeWish(heroine(), "hug"));
    EXPECT_EQ(lvl().gameScore(), 0);
    EXPECT_TRUE(lvl().completeWish(heroine(), "milk", 3)) << "whatever its bubble shows";
    EXPECT_EQ(lvl().gameScore(), 100);
    EXPECT_EQ(lvl().barFrame(), 4) << "the step bar moved by the serve's own step, not the level's 8";
    EXPECT_FALSE(lvl().completeWish(heroine(), "milk")) << "once";
    lvl().scoreWithoutWish();
    EXPECT_EQ(lvl().barFrame(), 12) << "and the level's step after it";
}

// A row that gives its own bar step serves with it; the level's step is back for the next serve.
TEST_F(BubbleLevel, ARowsOwnBarStepServesItsWishAlone) {
    lvl().addPick({.name = "bottle", .asker = "H", .wish = "milk", .tap = [] {}, .barStep = 2});
    untilFirstWishOpen();
    tapTarget("bottle");
    EXPECT_EQ(lvl().gameScore(), 100);
    EXPECT_EQ(lvl().barFrame(), 3) << "the row's 2 frames, not the level's 8";
    lvl().post(brother(), "hug");
    ASSERT_TRUE(lvl().completeWish(brother(), "hug"));
    EXPECT_EQ(lvl().barFrame(), 11);
}

// A drop row may take the wish alone, whatever its bubble shows, under a further test of the level.
class EarlyDropRow : public BubbleLevel, public ::testing::WithParamInterface<bool> {};

TEST_P(EarlyDropRow, ServesWithTheBubbleClosedOnlyWhenItsOwnTestHolds) {
    const bool allowed = GetParam();
    int served = 0;
    cw::DropRule early{
        .copy = "Dbottle", .asker = "H", .wish = "milk", .target = "hitBaby", .then = [&served] {
            ++served;
        }};
    early.atOpenBubble = false;
    early.when = [allowed] { return allowed; };
    lvl().addDrop(early);
    ticks(11); // posted in frame 10; its bubble is still closed
    ASSERT_NE(clipOf("bubbleH").currentLabel(), "canAct");
    tapTarget("bottle");
    tap("hitBaby");
    EXPECT_EQ(served, allowed ? 1 : 0);
    EXPECT_EQ(lvl().gameScore(), allowed ? 100 : 0);
    EXPECT_EQ(lvl().returning(), !allowed) << "a row that does not serve leaves a wrong drop";
}

INSTANTIATE_TEST_SUITE_P(Kit, EarlyDropRow, ::testing::Bool(), ::testing::PrintToStringParamName());

// A row that claims its copy: once its wish holds, a drop that misses its target tries no later row.
class ClaimingDropRow : public BubbleLevel, public ::testing::WithParamInterface<bool> {};

TEST_P(ClaimingDropRow, KeepsTheLaterRowsFromTheCopyOnceItsWishHolds) {
    const bool claims = GetParam();
    int first = 0, second = 0;
    cw::DropRule elsewhere{
        .copy = "Dbottle", .asker = "H", .wish = "milk", .target = "rufo", .then = [&first] { ++first; }};
    elsewhere.atOpenBubble = false;
    elsewhere.claimsCopy = claims;
    cw::DropRule onBaby{
        .copy = "Dbottle", .asker = "H", .wish = "milk", .target = "hitBaby", .then = [&second] {
            ++second;
        }};
    onBaby.atOpenBubble = false;
    lvl().addDrop(elsewhere);
    lvl().addDrop(onBaby);
    ticks(11); // posted, its bubble still closed: the level's own row does not hold yet
    tapTarget("bottle");
    tap("hitBaby");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, claims ? 0 : 1);
    EXPECT_EQ(lvl().returning(), claims) << "a claimed copy that missed glides home";
}

INSTANTIATE_TEST_SUITE_P(Kit, ClaimingDropRow, ::testing::Bool(), ::testing::PrintToStringParamName());

// A row that lands by overlap serves where the carried copy's box meets its target with the pointer
// beside it; a row that lands under the pointer does not.
class OverlapDropRow : public BubbleLevel, public ::testing::WithParamInterface<bool> {};

TEST_P(OverlapDropRow, LandsWhereTheCopyMeetsItsTargetOnlyWhenItSaysSo) {
    const bool byOverlap = GetParam();
    int served = 0;
    lvl().addDrop({.copy = "Dbottle",
                   .asker = "H",
                   .wish = "milk",
                   .target = "rufo",
                   .then = [&served] { ++served; },
                   .byOverlap = byOverlap});
    untilFirstWishOpen();
    tapTarget("bottle");
    ASSERT_TRUE(lvl().carries("Dbottle"));
    auto& stage = rt::Stage::current();
    const auto* rufo = lvl().find("rufo");
    const auto* zone = lvl().find("hitBaby");
    const rt::Point at = centreOf("rufo");
    double x = at.x;
    for (; x > 0; x -= 1) { // leftwards from the brother until the pointer is off him, the copy still on
        stage.pointerMove(x, at.y);
        if (!rufo->hitTestPoint(x, at.y) && !zone->hitTestPoint(x, at.y)) break;
    }
    ASSERT_TRUE(clipOf("Dbottle").hitTestObject(*rufo)) << "the copy still meets the brother at x " << x;
    stage.pointerDown(x, at.y);
    stage.pointerUp(x, at.y);
    EXPECT_EQ(served, byOverlap ? 1 : 0);
    EXPECT_EQ(lvl().gameScore(), byOverlap ? 100 : 0);
    EXPECT_EQ(lvl().returning(), !byOverlap) << "a drop beside the target is a wrong drop";
}

INSTANTIATE_TEST_SUITE_P(Kit, OverlapDropRow, ::testing::Bool(), ::testing::PrintToStringParamName());

} // namespace
} // namespace kittest
