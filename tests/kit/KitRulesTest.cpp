// The kit's rules as tables: clock text, the two bars, bonus, cap, rating and records for every
// episode's row, mood ladders, loop-guard verdicts, the hand's pointer space, and random sub-sequences from
// the seeded source.

#include "KitTestEpisode.hpp"
#include "tests/kit/PartsForTests.hpp"

#include "EpisodeKitRows.hpp"
#include "episode/kit/Ladders.hpp"
#include "episode/kit/LoopGuard.hpp"
#include "episode/kit/PointerSpace.hpp"
#include "episode/kit/RandomWishes.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Random.hpp"
#include "runtime/Stage.hpp"
#include "tests/runtime/KeptState.hpp"

#include <deque>
#include <set>

namespace kittest {
namespace {

// Most tests here build a KitBubbleLevel under a chosen episode row, set its points, seconds or
// labels directly, and run it by frame() or winNow() instead of playing it through; the pause test
// alone puts its levels on the stage. The others try clock text, ladders, random wishes, guard
// verdicts and the pointer space with no level at all. The levels share bubbleEpisode's statics,
// which levelWith resets before it builds, so anything a test puts into s() has to be set after
// that call and read before the next one.
class KitRules : public KitFixture {
protected:
    // A level built off the stage under `row`, with the test's statics.
    std::shared_ptr<KitBubbleLevel> levelWith(cw::KitSettings row, cw::LevelConstants c = bubbleConstants()) {
        *bubbleEpisode().statics = cw::EpisodeStatics(bubbleEpisode().settings);
        // Stored before the build, so the level refers to this copy and not to the parameter,
        // which ends with the call.
        rows_.push_back(std::move(row));
        // Replaces the 10 of bubbleConstants even in constants a test has prepared. A test that
        // calls build itself has to set it, as the hand-over test does.
        c.firstWishAfter = 0;
        return build<KitBubbleLevel>(rows_.back(), std::move(c));
    }
    cw::EpisodeStatics& s() { return *bubbleEpisode().statics; }
    // A deque, as push_back leaves references to its earlier elements valid; a vector could move
    // the rows away from under levels that are still alive.
    std::deque<cw::KitSettings> rows_; // each level keeps a reference to its row
};

TEST_F(KitRules, ClockTextIsTwoDigitMinutesAndSeconds) {
    // Minutes are not folded into hours: 6000 seconds give 100 minutes and a three-digit field.
    // 754 is 12 times 60 plus 34, and a negative clock reads as zero.
    const std::pair<int, const char*> cases[] = {{180, "03:00"}, {179, "02:59"},   {75, "01:15"},
                                                 {9, "00:09"},   {0, "00:00"},     {300, "05:00"},
                                                 {754, "12:34"}, {6000, "100:00"}, {-4, "00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(cw::LevelKit::clockText(seconds), text) << seconds;
}

TEST_F(KitRules, StepBarStaysWithinItsFrames) {
    auto level = levelWith(cw::cookaroo::cookarooKitRow());
    level->scoreWithoutWish();
    EXPECT_EQ(level->barFrame(), 9);
    EXPECT_EQ(level->gameScore(), 100);
    // 97 plus the step of 8 would be frame 105, past the last frame of 100.
    level->setBar(97);
    level->scoreWithoutWish();
    EXPECT_EQ(level->barFrame(), 100) << "a step past the last frame leaves the bar full";
    for (int start : {1, 2}) {
        level->setBar(start);
        level->moveBar(-2);
        EXPECT_EQ(level->barFrame(), 1) << "a penalty from frame " << start;
    }
}

struct FillCase {
    int period, window, frames; // frames of bar that one window gives from a fresh count
};

TEST_F(KitRules, FillBarCreepsDuringItsWindow) {
    // The gain is neither the quotient rounded down nor rounded up: 37 over 8 holds four whole
    // periods and gives 5, while 17 over 8 holds two and gives 2, not 3. Where the window is a
    // multiple of the period, as with 20 and 5, it is the plain quotient.
    const FillCase cases[] = {{8, 37, 5}, {8, 45, 6}, {2, 4, 2}, {5, 20, 4},
                              {8, 17, 2}, {8, 12, 2}, {8, 27, 4}};
    for (const auto& c : cases) {
        auto row = cw::festoria::festoriaKitRow();
        auto constants = bubbleConstants();
        constants.fillPeriod = c.period;
        constants.fillWindow = c.window;
        auto level = levelWith(row, constants);
        level->scoreWithoutWish();
        EXPECT_EQ(level->barFrame(), 1) << "the fill bar does not move at once";
        // Five frames beyond the window show that the bar has stopped moving, not merely that it
        // got this far.
        for (int i = 0; i < c.window + 5; ++i)
            level->frame();
        EXPECT_EQ(level->barFrame(), 1 + c.frames) << "S " << c.period << ", W " << c.window;
        EXPECT_FALSE(level->scoreboard().fillWindowOpen());
    }
}

TEST_F(KitRules, AStepGivenOnAFillBarMovesItAtOnceWithNoWindow) {
    auto level = levelWith(cw::festoria::festoriaKitRow());
    level->scoreWithoutWish(7); // the dressing room's last score, just before it hands over
    EXPECT_EQ(level->barFrame(), 8);
    EXPECT_EQ(level->gameScore(), 100);
    EXPECT_FALSE(level->scoreboard().fillWindowOpen());
}

TEST_F(KitRules, WishesServedWithinOneWindowShareIt) {
    auto constants = bubbleConstants();
    constants.fillPeriod = 8;
    constants.fillWindow = 37;
    auto level = levelWith(cw::festoria::festoriaKitRow(), constants);
    level->scoreWithoutWish();
    for (int i = 0; i < 5; ++i)
        level->frame();
    level->scoreWithoutWish();
    // 5 and 32 frames make the 37 of the window, counted from the first wish. The second wish adds
    // its 100 points but no bar: frame 6 is 1 plus the 5 that a single wish gives for 8 and 37 in
    // the table above.
    for (int i = 0; i < 32; ++i)
        level->frame();
    EXPECT_FALSE(level->scoreboard().fillWindowOpen())
        << "the window closes at its length counted from the first wish";
    EXPECT_EQ(level->gameScore(), 200);
    EXPECT_EQ(level->barFrame(), 6);
}

// Bonus, cap, record and rating by episode row.
struct EndCase {
    const char* episode;
    int score, seconds, factor;
    int bonus, rating;
};

TEST_F(KitRules, BonusCapAndRatingFollowEachEpisodesRow) {
    // The cap acts when the raw bonus reaches the score: Festoria's 100 s times 10 equals 1000 and
    // drops to 1000 - 80, while 99 s gives 990 and stays, though it is more than 920. Cookaroo,
    // Cradlewee1 and Kinouting take off 50 instead, and a score of 0 gives 0, not -50. Kinfold,
    // Cradlewee and CradleweeBaby2 have no cap, so 120 s times 5 stays 600 over a score of 500.
    const EndCase cases[] = {
        {"Festoria", 800, 150, 10, 720, 3},      {"Festoria", 900, 20, 10, 200, 2},
        {"Festoria", 1000, 100, 10, 920, 3},     {"Festoria", 1000, 99, 10, 990, 3},
        {"Cookaroo", 1100, 150, 8, 1050, 3},     {"Cradlewee1", 1100, 150, 8, 1050, 3},
        {"Kinouting", 600, 180, 5, 550, 3},      {"Kinouting", 50, 240, 6, 0, 3},
        {"Kinouting", 0, 240, 6, 0, 3},          {"Playnook", 800, 180, 4, 720, 1},
        {"Kinfold", 300, 100, 10, 1000, 1},      {"Kinfold", 300, 30, 10, 300, 2},
        {"Cradlewee", 2000, 200, 10, 2000, 1},   {"Cradlewee", 2000, 200, 6, 1200, 1},
        {"CradleweeBaby2", 500, 120, 5, 600, 1}, {"CradleweeBaby2", 500, 0, 10, 0, 3},
        {"Kinmuddle", 400, 16, 9, 144, 2},       {"Cookaroo", 400, 15, 8, 120, 1},
    };
    for (const auto& c : cases) {
        auto constants = bubbleConstants();
        constants.bonusFactor = c.factor;
        auto level = levelWith(episodeKitRow(c.episode), constants);
        scoreboardOf(*level).setPoints(c.score);
        scoreboardOf(*level).setSeconds(c.seconds);
        EXPECT_EQ(level->timeBonus(), c.bonus) << c.episode << " " << c.score << " " << c.seconds;
        level->winNow();
        EXPECT_EQ(s().star, c.rating) << c.episode << " " << c.seconds << " s";
    }
}

TEST_F(KitRules, RatingBoundariesForStarsAndSmileys) {
    // Both scales change above 30 and above 15 seconds, so each boundary is tried from both sides.
    const std::pair<int, int> stars[] = {{31, 3}, {30, 2}, {16, 2}, {15, 1}, {0, 1}};
    for (const auto& [seconds, star] : stars) {
        auto level = levelWith(cw::cookaroo::cookarooKitRow());
        scoreboardOf(*level).setSeconds(seconds);
        level->winNow();
        EXPECT_EQ(s().star, star) << seconds;
        EXPECT_EQ(s().levelStar[1], star) << "copied into star1";
        // This resets the shared statics, so the checks on the star have to come first, and
        // starCount begins anew and holds just this one rating.
        auto smiley = levelWith(cw::kinfold::kinfoldKitRow());
        scoreboardOf(*smiley).setSeconds(seconds);
        smiley->winNow();
        EXPECT_EQ(s().star, 4 - star) << seconds;
        EXPECT_EQ(s().starCount, 4 - star) << "added to starCount";
    }
}

TEST_F(KitRules, LevelEndWritesTheEpisodesRecord) {
    cw::ScoreRecord& record = bubbleEpisode().settings.score;
    rt::test::Kept<cw::ScoreRecord> keptRecord{record};
    record.kept = cw::ScoreRecord::Kept::ScoreArr;
    auto level = levelWith(cw::kinouting::kinoutingKitRow());
    s().currentLevel = 3;
    scoreboardOf(*level).setPoints(600);
    scoreboardOf(*level).setSeconds(180);
    level->winNow();
    ASSERT_GE(s().scoreArr.size(), 4u);
    // Points, bonus and their sum. The raw bonus of 180 times 8 is 1440, more than the score, so
    // it becomes 600 - 50.
    EXPECT_EQ(s().scoreArr[3], (std::vector<double>{600, 550, 1150}));
    EXPECT_EQ(level->tf("levelUp.scoreBox.levelScore").text, "600");

    record.kept = cw::ScoreRecord::Kept::TotalScore;
    auto kitchen = levelWith(cw::cookaroo::cookarooKitRow());
    scoreboardOf(*kitchen).setPoints(900);
    scoreboardOf(*kitchen).setSeconds(30);
    kitchen->winNow();
    EXPECT_EQ(s().totalScore[1], 900 + 240);
    EXPECT_EQ(kitchen->tf("levelUp.scoreBox.bonusScore").text, "240");
    EXPECT_TRUE(kitchen->endGame());
    EXPECT_TRUE(s().isLevelUp);
}

TEST_F(KitRules, FinalLaughWaitsForItsFramesAndTheWinLabel) {
    auto constants = bubbleConstants();
    constants.finalLaugh = 40;
    auto level = levelWith(cw::festoria::festoriaKitRow(), constants);
    level->init();
    level->endTheLevel();
    EXPECT_TRUE(level->endFlag()) << "the time-out can no longer fire";
    level->mc("nuvi").gotoAndStop("laugh");
    // 45 frames are more than the 40 of finalLaugh, so from here the label alone holds the popup
    // back.
    for (int i = 0; i < 45; ++i)
        level->frame();
    EXPECT_FALSE(level->levelPop()) << "the heroine has not reached her final label";
    level->mc("nuvi").gotoAndStop("endLaugh");
    level->frame();
    EXPECT_TRUE(level->levelPop());
    EXPECT_EQ(s().star, 3);
    EXPECT_EQ(level->mc("levelUp").currentFrame(), 2) << "the popup plays in";
}

TEST_F(KitRules, ScenesCarryTheClockScoreAndBarAcrossAHandOver) {
    cw::EpisodeSettings& row = bubbleEpisode().settings;
    auto& entry = row.levels.front();
    // Made before the row is changed, so it copies the original values, and its destructor puts
    // them back on whatever way the test ends. Without it the static settings would keep a pointer
    // to the local secondVisit after its end.
    struct Restore {
        cw::EpisodeSettings& row;
        cw::LevelEntry saved;
        cw::NamedFlags savedFlags;
        ~Restore() {
            row.levels.front() = saved;
            row.flags = savedFlags;
        }
    } restore{row, entry, row.flags};
    bool secondVisit = false; // the episode's own flag, named by its row
    row.flags = cw::NamedFlags({{"SECOND_VISIT", &secondVisit}});
    // The flag that marks a return visit is the same one the hand-over sets, so the first level
    // starts fresh and the level built after handOver() finds itself on a return.
    entry.returnVisitWhen = "SECOND_VISIT";
    entry.handOverTo = 11;
    entry.handOverSets = "SECOND_VISIT";

    auto first = levelWith(cw::festoria::festoriaKitRow());
    EXPECT_EQ(first->levelTime(), 180) << "a first visit starts fresh";
    scoreboardOf(*first).setPoints(700);
    scoreboardOf(*first).setSeconds(100);
    first->setBar(40);
    EXPECT_TRUE(first->handOver());
    EXPECT_EQ(s().currentLevel, 11);
    EXPECT_TRUE(secondVisit);
    EXPECT_EQ(s().stepTime, 100);
    EXPECT_EQ(s().stepHappiness, 40);

    // The return visit restores what the scene before left.
    const cw::EpisodeStatics carried = s();
    // levelWith would reset the statics and lose the carried values, so the row is stored and the
    // level built by hand.
    rows_.push_back(cw::festoria::festoriaKitRow());
    auto constants = bubbleConstants();
    constants.firstWishAfter = 0;
    s() = carried;
    s().currentLevel = 1;
    s().stepHappiness = 150;
    auto back = build<KitBubbleLevel>(rows_.back(), constants);
    EXPECT_EQ(back->levelTime(), 100);
    EXPECT_EQ(back->gameScore(), 700);
    EXPECT_EQ(back->barFrame(), 100) << "a carried bar past the last frame shows the last frame";
    EXPECT_EQ(back->tf("txtTime").text, "01:40");
    EXPECT_FALSE(back->handOver()) << "the return visit does not hand over again";
}

TEST_F(KitRules, PopupGateCanHoldSomeButtonsOnly) {
    auto constants = bubbleConstants();
    cw::PopupRule rule = cw::festoria::festoriaKitRow().popup;
    // The gate is a pointer to a statics member: once starFlag is true, Home acts too. Next is not
    // in gatedButtons and needs the stop label alone.
    rule.gate = &cw::EpisodeStatics::starFlag;
    rule.gatedButtons = cw::Buttons::Replay | cw::Buttons::Home; // the hair-styling scene's popup
    constants.popup = rule;
    auto level = levelWith(cw::festoria::festoriaKitRow(), constants);
    level->mc("levelUp").gotoAndStop("end");
    EXPECT_TRUE(level->popupAtRest(cw::Buttons::Next));
    EXPECT_FALSE(level->popupAtRest(cw::Buttons::Replay));
    s().starFlag = true;
    EXPECT_TRUE(level->popupAtRest(cw::Buttons::Home));
    level->mc("levelUp").gotoAndStop(14);
    EXPECT_FALSE(level->popupAtRest(cw::Buttons::Next)) << "before the stop label nothing acts";
}

struct PauseCase {
    const char* episode;
    bool carrying, clickable;
    bool paused, handVisible, showHand;
    int buttonFrame;
};

TEST_F(KitRules, PauseButtonFollowsEachEpisodesRule) {
    // With nothing carried and winPose(false), the press pauses in each row tried that way.
    // Carrying blocks it for Cookaroo, Festoria and Cradlewee1 but not for CradleweeBaby2, where
    // winPose(true) blocks it instead. The hand cursor and the button's frame differ by row too,
    // so the columns cannot be derived from one another.
    const PauseCase cases[] = {
        {"Cookaroo", false, false, true, true, true, 1},
        {"Cookaroo", true, false, false, true, true, 1},
        {"Festoria", false, false, true, false, true, 2},
        {"Festoria", true, false, false, true, true, 1},
        {"Cradlewee1", false, false, true, false, true, 1},
        {"Cradlewee1", true, false, false, false, false, 1},
        {"Kinmuddle", false, false, true, false, true, 2},
        {"CradleweeBaby2", true, false, true, false, true, 2},
        {"CradleweeBaby2", false, true, false, true, true, 1},
    };
    for (const auto& c : cases) {
        auto row = episodeKitRow(c.episode);
        row.handCursor = "bigHand"; // the synthetic level's hand cursor
        auto level = levelWith(row);
        rt::Stage::current().addChild(level);
        level->addEventListener(rt::EventType::MOUSE_DOWN, [&](rt::Event& e) { level->onDown(e); });
        if (c.carrying) {
            level->carry("Dbottle");
            level->mc("bigHand").visible = true; // shown, so that the tap's own treatment of it shows
            level->handFollows(true);
        }
        level->winPose(c.clickable);
        const rt::Point p = level->mc("btnPause").getBounds(nullptr).center();
        rt::Stage::current().pointerDown(p.x, p.y);
        EXPECT_EQ(s().Paused, c.paused) << c.episode << (c.carrying ? " carrying" : "");
        EXPECT_EQ(level->mc("bigHand").visible, c.handVisible)
            << c.episode << (c.carrying ? " carrying" : "");
        EXPECT_EQ(level->carrier().handFollowing(), c.showHand)
            << c.episode << (c.carrying ? " carrying" : "");
        EXPECT_EQ(level->mc("btnPause").currentFrame(), c.buttonFrame) << c.episode;
        // Otherwise this level would still be there for the press of the next case.
        rt::Stage::current().removeChild(level.get());
    }
}

TEST_F(KitRules, HeroineLadderClimbsAndStepsThroughItsTriples) {
    auto clip = rt::createClip<rt::MovieClip>("kitMoods", library());
    const auto ladder = cw::ladders::heroine();
    std::vector<std::string> cues;
    auto step = [&] {
        ladder.step(
            *clip, {}, [](int) {}, [&](const std::string& c) { cues.push_back(c); });
    };
    std::vector<std::string> labels;
    // The third step reaches the top; after that the ladder swings between tense and sobbing. The
    // cue for "sobbing" is named "sob", so labels and cues are compared separately.
    for (int i = 0; i < 5; ++i) {
        step();
        labels.push_back(clip->currentLabel());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"watch", "tense", "sobbing", "tense", "sobbing"}));
    EXPECT_EQ(cues, (std::vector<std::string>{"watch", "tense", "sob", "tense", "sob"}));
    clip->gotoAndStop("ExpNormalJuice");
    step();
    EXPECT_EQ(clip->currentLabel(), "ExpTenseJuice");
    step();
    EXPECT_EQ(clip->currentLabel(), "ExpSobbingJuice");
    step();
    EXPECT_EQ(clip->currentLabel(), "ExpTenseJuice") << "a sobbing pose of a triple steps back";
    clip->gotoAndStop("normal2");
    EXPECT_FALSE(ladder.step(
        *clip, {}, [](int) {}, [](const std::string&) {}))
        << "an unnamed label stays";
    EXPECT_EQ(clip->currentLabel(), "normal2");
}

TEST_F(KitRules, LadderRulesRenameMatchedTextAndHonourConditions) {
    auto clip = rt::createClip<rt::MovieClip>("kitMoods", library());
    // The matched prefix is replaced and the rest kept, so "normal_bag" becomes "tense_bag". The
    // first step is refused because held is true, and it leaves the label as it was for the
    // second.
    const cw::MoodLadder renames{cw::to(cw::prefix("normal_"), "tense_", "", cw::When::NotHeld)};
    clip->gotoAndStop("normal_bag");
    EXPECT_FALSE(renames.step(
        *clip, {.called = false, .held = true}, [](int) {}, [](const std::string&) {}));
    EXPECT_TRUE(renames.step(
        *clip, {}, [](int) {}, [](const std::string&) {}));
    EXPECT_EQ(clip->currentLabel(), "tense_bag");

    const auto hint = cw::ladders::hintHeroine();
    clip->gotoAndStop("watch");
    hint.step(
        *clip, {.called = false}, [](int) {}, [](const std::string&) {});
    EXPECT_EQ(clip->currentLabel(), "normal") << "an uncalled heroine falls back from watch";
    clip->gotoAndStop("watch");
    hint.step(
        *clip, {.called = true}, [](int) {}, [](const std::string&) {});
    EXPECT_EQ(clip->currentLabel(), "tense");

    // A rule with two targets picks one of them at random. The clip goes back to "normal2" before
    // each try, as the rule matches no other label, and 20 tries leave ample room to see both.
    const cw::MoodLadder either{
        {cw::exact("normal2"), cw::Rung::ToLabel, {"comeon", "focus"}, "", cw::When::Always, {}}};
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        clip->gotoAndStop("normal2");
        either.step(
            *clip, {}, [](int) {}, [](const std::string&) {});
        seen.insert(clip->currentLabel());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"comeon", "focus"}));
}

TEST_F(KitRules, RandomSubSequenceNeverRepeatsAndEndsAtItsTarget) {
    const std::vector<std::string> toys{"ball", "duck", "car", "drum", "kite"};
    auto drawAll = [&](std::uint64_t seed) {
        rt::Random::shared().seed(seed);
        cw::RandomWishes wishes(toys, 3);
        std::vector<std::string> drawn;
        bool done = false;
        // complete() is asked after each draw, so the loop ends with the third of five toys; the
        // two not drawn are dropped from the list.
        while (!done) {
            drawn.push_back(wishes.draw());
            done = wishes.complete();
        }
        EXPECT_TRUE(wishes.remaining().empty()) << "the list is emptied at the target";
        return drawn;
    };
    const auto first = drawAll(11);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 3u) << "no wish repeats";
    EXPECT_EQ(drawAll(11), first) << "the same seed draws the same order";

    rt::Random::shared().seed(3);
    cw::RandomWishes cheers({"laugh", "clap"}, 10, true);
    std::set<std::string> seen;
    for (int i = 0; i < 10; ++i)
        seen.insert(cheers.draw());
    EXPECT_EQ(seen.size(), 2u) << "a repeating list keeps its entries";
    EXPECT_EQ(cheers.remaining().size(), 2u);
}

// The verdicts kept from the frame before must follow the label, the cue table and a replaced list.
TEST(GuardVerdicts, FollowTheLabelTheCueTableAndAReplacedList) {
    using cw::contains;
    const std::vector<cw::LoopGuard> guards = {{.cue = "stopCry", .keep = {contains("cry")}},
                                               {.id = 7, .keep = {cw::prefix("sob")}}};
    cw::CueTable cues{{"stopCry", cw::stop(3)}};
    cw::GuardVerdicts verdicts;
    // Writes one word per guard: "keep" when the label matches its keep list, "cue" with the cue's
    // id when the guard's cue is in the table, else "stop". For "cry_loop" the first guard matches
    // "cry" and the second, wanting the prefix "sob", does not, so the result is "keep stop ".
    const auto stops = [&](const std::vector<cw::LoopGuard>& list, const char* label) {
        std::string seen;
        for (const auto& v : verdicts.of(list, label, cues))
            seen += !v.stops ? "keep " : v.cue ? "cue" + std::to_string(v.cue->id) + " " : "stop ";
        return seen;
    };
    EXPECT_EQ(stops(guards, "cry_loop"), "keep stop ");
    EXPECT_EQ(stops(guards, "sob_bag"), "cue3 keep ");
    EXPECT_EQ(stops(guards, "sob_bag"), "cue3 keep ");
    const std::vector<cw::LoopGuard> other = {{.cue = "stopSob", .keep = {contains("sob")}}, {.id = 7}};
    // A new list needs forget() first; a changed label or cue table does not.
    verdicts.forget();
    EXPECT_EQ(stops(other, "sob_bag"), "keep stop ");
    EXPECT_EQ(stops(other, "cry_loop"), "stop stop ");
    cues.add({{"stopSob", cw::stop(4)}});
    // The label is the same as in the call before and forget() was not called, yet the new cue has
    // to be found.
    EXPECT_EQ(stops(other, "cry_loop"), "cue4 stop ");
}

// The pointer's place kept for the hand must follow any change of the pointer or of a transform on the
// way up, and a move to another parent.
TEST(PointerSpace, FollowsThePointerAndEveryTransformOnTheWayUp) {
    auto root = std::make_shared<rt::MovieClip>();
    auto outer = std::make_shared<rt::MovieClip>();
    auto inner = std::make_shared<rt::MovieClip>();
    auto other = std::make_shared<rt::MovieClip>();
    root->addChild(outer);
    outer->addChild(inner);
    root->addChild(other);
    other->x = 40;
    // One object serves all steps, so a place kept too long from the step before would show up
    // against the fresh globalToLocal.
    cw::PointerSpace space;
    rt::Point pointer{120, 80};
    const auto check = [&](const rt::DisplayObject& in, const char* step) {
        EXPECT_EQ(space.toLocal(in, pointer), in.globalToLocal(pointer)) << step;
    };
    check(*inner, "first");
    check(*inner, "kept");
    pointer.x = 130;
    check(*inner, "pointer moved");
    // The parent and the root change first, with inner's own properties untouched, so watching
    // inner alone would miss them.
    outer->x = 25;
    check(*inner, "parent moved");
    root->scaleY = 2;
    check(*inner, "root scaled");
    inner->rotation = 30;
    check(*inner, "space turned");
    other->addChild(inner);
    check(*inner, "another parent");
}

} // namespace
} // namespace kittest
