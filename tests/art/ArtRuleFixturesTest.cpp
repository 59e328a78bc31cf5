// Each art rule of the screen, bubble and blink checks tried on a small scene built to break it: the check
// reports the breach, and says nothing of a twin scene that keeps the rule. The shipped art keeps every
// rule, so only these scenes show that a rule still bites.

#include "BubbleRules.hpp"
#include "BuiltStage.hpp"
#include "Characters.hpp"
#include "Flicker.hpp"
#include "PlayedScreens.hpp"
#include "ScreenChecks.hpp"
#include "StageReading.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"
#include "runtime/library/Symbol.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace cwtest {
namespace {

// Shapes and glyphs the scenes share; a scene adds its own symbols and "scene", drawn at the stage's
// origin. Nuvi (a girl) is 100 px square, Rufo (a boy) 80; a word placed by itself in a room or on a
// shelf; a shirt under Nuvi's own glyph, at her face (10% of it: her glyph's square less its margin is
// 73.6 px) or below it.
const char* kShared = R"(
  "girl": {"look": {"emoji": "👧", "box": [100, 100]}},
  "boy": {"look": {"emoji": "👦", "box": [80, 80]}},
  "bottle": {"look": {"emoji": "🍼", "box": [50, 50]}},
  "bear": {"look": {"emoji": "🧸", "box": [60, 60]}},
  "ball": {"look": {"emoji": "⚽", "box": [80, 80]}},
  "plate": {"look": {"emoji": "🍽", "box": [200, 200]}},
  "cup": {"look": {"emoji": "🥛", "box": [60, 60], "caption": "milk"}},
  "tulip": {"look": {"emoji": "🌷", "box": [60, 60]}},
  "lid": {"look": {"shape": "rect", "fill": "#8d6e63", "box": [80, 30]}},
  "cupWord": {"look": {"caption": "cup", "box": [60, 20]}},
  "booksWord": {"look": {"caption": "books", "box": [60, 20]}},
  "room": {"look": {"emoji": "🛋", "box": [600, 400]}, "children": [["word", "cupWord", 0, 150]]},
  "shelf": {"look": {"emoji": "📚", "box": [120, 100]}, "children": [["word", "booksWord", 0, 30]]},
  "shirt": {"look": {"emoji": "👕", "box": [80, 80]}},
  "dressedAtTheFace": {"look": {"emoji": "👧", "box": [100, 100]}, "children": [["shirt", "shirt", 0, 66.24]]},
  "dressedBelowTheFace": {"look": {"emoji": "👧", "box": [100, 100]}, "children": [["shirt", "shirt", 0, 80]]},
  "purpleCalledPink": {"look": {"emoji": "🟪", "box": [56, 56], "caption": "pink"}},
  "purpleCalledPurple": {"look": {"emoji": "🟪", "box": [56, 56], "caption": "purple"}},
  "pinkTile": {"look": {"shape": "roundRect", "fill": "#f062c8", "box": [46, 46], "caption": "pink"}},
  "pinkWord": {"look": {"caption": "pink", "box": [60, 1]}},
  "lilacRow": {"look": {"shape": "roundRect", "fill": "#eedcf7", "box": [280, 44]},
               "children": [["word", "pinkWord", -105, -13]]},
  "narrowNappy": {"look": {"emoji": "🟪", "box": [60, 60], "caption": "purple nappy"}},
  "wideNappy": {"look": {"emoji": "🟪", "box": [100, 60], "caption": "purple nappy"}},
  "finger": {"look": {"emoji": "👇", "box": [40, 40]}, "mouseEnabled": false},
  "dropZone": {"look": {"paint": false, "box": [100, 60]}},
  "backButton": {"look": {"shape": "roundRect", "fill": "#ffffff", "emoji": "⬅️", "box": [76, 64]}}
)";

const PlayedFrame kFrame{1, true, "Fixture-scene", ""};

// A scene built on a fresh stage from its symbols and the shared ones, and taken off again.
class Scene {
public:
    explicit Scene(const std::string& symbols) : stage_(std::string(kShared) + "," + symbols) {}

    bool built() const { return stage_.built(); }
    rt::MovieClip& clip() const { return stage_.clip(); }
    StageReading read() const { return readStage(rt::Stage::current()); }

    // The instance at a dotted path under the scene.
    const rt::DisplayObject* find(const std::string& path) const { return stage_.find(path); }

    // One of the cast as the checks see it: the box its pictures draw and its face in the first glyph of
    // the largest.
    Character character(const StageReading& r, const std::string& path) const {
        Character c;
        c.clip = find(path);
        c.name = path;
        double largest = 0;
        for (const Seen& s : r.seen) {
            if (s.kind != Seen::Kind::Picture || !c.clip || !within(s.object, c.clip)) continue;
            c.box = c.box.united(s.box);
            if (!s.text.empty() && s.box.width * s.box.height > largest) {
                largest = s.box.width * s.box.height;
                c.face = firstGlyph(s.box, s.text);
            }
        }
        return c;
    }

private:
    BuiltStage stage_;
};

std::vector<Character> castOf(const Scene& scene, const StageReading& r,
                              const std::vector<std::string>& paths) {
    std::vector<Character> out;
    for (const std::string& p : paths)
        out.push_back(scene.character(r, p));
    return out;
}

std::string listed(const std::map<std::string, std::string>& found) {
    std::string s;
    for (const auto& [subject, detail] : found)
        s += "\n  " + subject + " -- " + detail;
    return s;
}

// The screen checks on the scene as read, as on a walkthrough's frame: `finding` holds `subject` (reported
// as "Fixture: subject"), or nothing where the subject is empty and the scene keeps the rule.
void expectFound(const StageReading& r, const FrameCast& cast, Findings ScreenChecks::*finding,
                 const char* subject) {
    ScreenChecks checks;
    checks.frame(kFrame, r, cast);
    const auto& found = (checks.*finding).found();
    if (!*subject)
        EXPECT_TRUE(found.empty()) << listed(found);
    else
        EXPECT_TRUE(found.count(std::string("Fixture: ") + subject)) << "found:" << listed(found);
}

// ---- What a frame shows: captions, faces and glyphs.

struct ScreenCase {
    const char* name;
    const char* scene; // the scene's children
    std::vector<std::string> cast;
    Findings ScreenChecks::*finding;
    const char* subject;                // reported as "Fixture: subject"; empty: the scene keeps the rule
    const char* glowing = "";           // a child set glowing, as a level sets the thing it asks for
    std::vector<std::string> serving{}; // the zones a drop on serves the wish open (none: no wish open)
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name;
}

class ScreenRule : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenRule, IsReportedWhereASceneBreaksIt) {
    const ScreenCase& c = GetParam();
    const Scene scene(R"("scene": {"children": [)" + std::string(c.scene) + "]}");
    ASSERT_TRUE(scene.built());
    if (*c.glowing) {
        const rt::DisplayObject* glowing = scene.find(c.glowing);
        ASSERT_TRUE(glowing) << c.glowing;
        const_cast<rt::DisplayObject*>(glowing)->filters =
            std::vector<rt::GlowFilter>{{{0, 255, 0, 255}, 1, 10, 10, 3}};
    }
    const StageReading r = scene.read();
    FrameCast cast;
    cast.characters = castOf(scene, r, c.cast);
    if (!c.serving.empty()) cast.wanted.emplace();
    for (const std::string& zone : c.serving)
        cast.wanted->push_back({scene.find(zone), zone, false});
    expectFound(r, cast, c.finding, c.subject);
}

// A drop zone at 400,300 takes 350..450 by 270..330; a finger's glyph 40 px square at 400,255 ends at
// 273.4, in it, one at 400,225 ends at 243.4 and points 10 px past it, still short. A bottle at 400,300
// under a zone from 305 down: a finger on the bottle whose tip reaches the zone shows a thing a tap on
// its middle misses. The host's back button at 50,50 spans 12..88 by 18..82. A finger at 400,200 lies
// on the top fifth of Nuvi's face at 400,240.
//
// A word placed by itself names the thing that holds it; a holder spread over a quarter of the stage is
// a room, no thing of the word's. A cup's caption wholly on the plate it stands on reads as the plate's
// name. A ball at x 429.4 lies over 60% of Nuvi's face at 400,240. A lid across a tulip's top hides it
// from above its head to a third of the way down. The square 🟪 and a lilac row are purple, whatever
// their caption says. A glow draws a thing in its own bounds: a caption wider than its box is cut.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ScreenRule,
    ::testing::Values(
        ScreenCase{"WordInARoom", R"(["room", "room", 400, 240])", {}, &ScreenChecks::orphan, "\"cup\""},
        ScreenCase{"WordOnAShelf", R"(["shelf", "shelf", 400, 240])", {}, &ScreenChecks::orphan, ""},
        ScreenCase{"CaptionOnItsNeighbour",
                   R"(["plate", "plate", 400, 260], ["cup", "cup", 400, 200])",
                   {},
                   &ScreenChecks::column,
                   "\"milk\" by plate"},
        ScreenCase{"CaptionBelowItsNeighbour",
                   R"(["plate", "plate", 400, 100], ["cup", "cup", 400, 200])",
                   {},
                   &ScreenChecks::column,
                   ""},
        ScreenCase{"BallOverAFace",
                   R"(["nuvi", "girl", 400, 240], ["ball", "ball", 429.4, 240])",
                   {"nuvi"},
                   &ScreenChecks::thingOnFace,
                   "⚽ on the face of nuvi"},
        ScreenCase{"BallAtAChin",
                   R"(["nuvi", "girl", 400, 240], ["ball", "ball", 400, 300])",
                   {"nuvi"},
                   &ScreenChecks::thingOnFace,
                   ""},
        ScreenCase{"ShirtWornOverTheFace",
                   R"(["nuvi", "dressedAtTheFace", 400, 240])",
                   {"nuvi"},
                   &ScreenChecks::thingOnFace,
                   "👕 worn over the face of nuvi"},
        ScreenCase{"ShirtWornBelowTheFace",
                   R"(["nuvi", "dressedBelowTheFace", 400, 240])",
                   {"nuvi"},
                   &ScreenChecks::thingOnFace,
                   ""},
        ScreenCase{"GlyphPastTheStageEdge",
                   R"(["bear", "bear", 790, 240])",
                   {},
                   &ScreenChecks::cutGlyph,
                   "🧸 cut by the stage's edge"},
        ScreenCase{"GlyphAtTheStageEdge", R"(["bear", "bear", 768, 240])", {}, &ScreenChecks::cutGlyph, ""},
        ScreenCase{"ShapeAcrossAGlyphsTop",
                   R"(["tulip", "tulip", 400, 300], ["lid", "lid", 400, 275])",
                   {},
                   &ScreenChecks::cutGlyph,
                   "🌷 cut at its top by lid"},
        ScreenCase{"ShapeAcrossAGlyphsFoot",
                   R"(["tulip", "tulip", 400, 300], ["lid", "lid", 400, 325])",
                   {},
                   &ScreenChecks::cutGlyph,
                   ""},
        ScreenCase{"PurpleSquareCalledPink",
                   R"(["bar", "purpleCalledPink", 400, 240])",
                   {},
                   &ScreenChecks::colour,
                   "\"pink\" drawn purple"},
        ScreenCase{"LilacRowCalledPink",
                   R"(["row", "lilacRow", 400, 240])",
                   {},
                   &ScreenChecks::colour,
                   "\"pink\" drawn purple"},
        ScreenCase{"BarsCalledTheirColours",
                   R"(["bar", "purpleCalledPurple", 300, 240], ["tile", "pinkTile", 500, 240])",
                   {},
                   &ScreenChecks::colour,
                   ""},
        ScreenCase{"GlowAroundANarrowBox",
                   R"(["nappy", "narrowNappy", 400, 240])",
                   {},
                   &ScreenChecks::cut,
                   "\"purple nappy\" cut",
                   "nappy"},
        ScreenCase{"GlowAroundABoxAsWideAsItsCaption",
                   R"(["nappy", "wideNappy", 400, 240])",
                   {},
                   &ScreenChecks::cut,
                   "",
                   "nappy"},
        ScreenCase{"FingerTipInItsZone",
                   R"(["drop", "dropZone", 400, 300], ["hand", "finger", 400, 255])",
                   {},
                   &ScreenChecks::finger,
                   "",
                   "",
                   {"drop"}},
        ScreenCase{"FingerTipShortOfItsZone",
                   R"(["drop", "dropZone", 400, 300], ["hand", "finger", 400, 225])",
                   {},
                   &ScreenChecks::finger,
                   "👇 pointing where nothing serves",
                   "",
                   {"drop"}},
        ScreenCase{
            "FingerOnAThingItsZoneLeavesOut",
            R"(["bottle", "bottle", 400, 300], ["drop", "dropZone", 400, 335], ["hand", "finger", 400, 280])",
            {},
            &ScreenChecks::finger,
            "👇 on 🍼 that drop leaves out",
            "",
            {"drop"}},
        ScreenCase{"FingerUnderABarButton",
                   R"(["btnBack", "backButton", 50, 50], ["hand", "finger", 100, 90])",
                   {},
                   &ScreenChecks::finger,
                   "👇 under the button btnBack"},
        ScreenCase{"FingerBelowABarButton",
                   R"(["btnBack", "backButton", 50, 50], ["hand", "finger", 100, 110])",
                   {},
                   &ScreenChecks::finger,
                   ""},
        ScreenCase{"FingerOnAFace",
                   R"(["nuvi", "girl", 400, 240], ["hand", "finger", 400, 200])",
                   {"nuvi"},
                   &ScreenChecks::finger,
                   "👇 on the face of nuvi"},
        ScreenCase{"FingerAboveAHead",
                   R"(["nuvi", "girl", 400, 240], ["hand", "finger", 400, 170])",
                   {"nuvi"},
                   &ScreenChecks::finger,
                   ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The bubble's tail and balloon.

struct BubbleCase {
    const char* name;
    int tail;           // px below the balloon's middle to the tail's tip
    const char* wish;   // the symbol the bubble shows
    const char* around; // the scene's children besides the bubble
    double x;           // the bubble's middle; it stands at y 140
    std::vector<std::string> cast;
    const char* subject; // empty: the scene keeps the rule
};

void PrintTo(const BubbleCase& c, std::ostream* out) {
    *out << c.name;
}

// A balloon 160 by 100 with its wish, at `c.x`,140 among the scene's other children; the first of the
// cast asks.
std::string bubbleScene(const BubbleCase& c) {
    return R"("balloon": {"look": {"shape": "ellipse", "box": [160, 100], "stroke": "#333333", "tail": [0, )" +
           std::to_string(c.tail) + R"(]}}, "bubble": {"children": [["balloon", "balloon"], ["wish", ")" +
           c.wish + R"("]]}, "scene": {"children": [)" + c.around + R"(, ["bubble", "bubble", )" +
           std::to_string(c.x) + ", 140]]}";
}

class BubbleRule : public ::testing::TestWithParam<BubbleCase> {};

TEST_P(BubbleRule, IsReportedWhereASceneBreaksIt) {
    const BubbleCase& c = GetParam();
    const Scene scene(bubbleScene(c));
    ASSERT_TRUE(scene.built());
    const StageReading r = scene.read();
    const rt::DisplayObject* bubble = scene.find("bubble");
    ASSERT_TRUE(bubble);
    const auto balloon = std::find_if(r.seen.begin(), r.seen.end(), [](const Seen& s) { return s.balloon; });
    ASSERT_NE(balloon, r.seen.end());
    std::string picture;
    for (const Seen& s : r.seen)
        if (s.kind == Seen::Kind::Picture && within(s.object, bubble) && !s.balloon) picture += s.text;
    const std::vector<Character> cast = castOf(scene, r, c.cast);
    const rt::MovieClip* clip = const_cast<rt::DisplayObject*>(balloon->object)->asMovieClip();
    const rt::Point tip = clip->concatenatedMatrix().apply(*clip->look()->tail);
    std::vector<BubbleFault> faults = tailFaults(tip, cast.front(), cast, "bubble");
    for (BubbleFault& f : thingsHidden(r, scene.clip(), {}, cast, *balloon, picture, "bubble"))
        faults.push_back(std::move(f));
    std::string all;
    for (const BubbleFault& f : faults)
        all += "\n  " + f.subject + " -- " + f.why;
    if (!*c.subject)
        EXPECT_TRUE(faults.empty()) << all;
    else
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                                [&](const BubbleFault& f) { return f.subject == c.subject; }))
            << "found:" << all;
}

// Nuvi stands at 400,300 (drawn 350..450 by 250..350): a tail 100 px long ends 10 px above her, one of
// 115 on her. Beside Rufo, who stands against her at 390, a tip at 352 lies 2 px from her and on him.
const char* kNuvi = R"(["nuvi", "girl", 400, 300])";
const char* kNuviAndRufo = R"(["nuvi", "girl", 300, 300], ["rufo", "boy", 390, 300])";
const char* kNuviAndBear = R"(["nuvi", "girl", 400, 300], ["bear", "bear", 400, 140])";

INSTANTIATE_TEST_SUITE_P(
    Fixtures, BubbleRule,
    ::testing::Values(
        BubbleCase{"TailTenPixelsShort", 100, "bottle", kNuvi, 400, {"nuvi"}, " tail"},
        BubbleCase{"TailOnItsAsker", 115, "bottle", kNuvi, 400, {"nuvi"}, ""},
        BubbleCase{
            "TailOnAnotherCharacter", 160, "bottle", kNuviAndRufo, 352, {"nuvi", "rufo"}, " tail rufo"},
        BubbleCase{"TailNearerItsAsker", 160, "bottle", kNuviAndRufo, 320, {"nuvi", "rufo"}, ""},
        // The balloon over the bear, which a wish for the bottle does not name.
        BubbleCase{"BalloonOverAThingUnasked", 115, "bottle", kNuviAndBear, 400, {"nuvi"}, " hides 🧸"},
        BubbleCase{"BalloonOverTheThingAsked", 115, "bear", kNuviAndBear, 400, {"nuvi"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Looks that blink.

struct BlinkCase {
    const char* name;
    std::string symbols; // "scene" plays from its first frame on
    bool moves;          // the scene slides 4 px a frame, as a tween moves it
    bool blinks;
};

void PrintTo(const BlinkCase& c, std::ostream* out) {
    *out << c.name;
}

// A button whose fill swaps between grey and its own on each of its first `frames` frames, then rests.
std::string blinkingFor(int frames) {
    std::ostringstream grey;
    for (int f = 1; f <= frames; f += 2)
        grey << (f > 1 ? ", " : "") << '"' << f << R"(": {"fill": "#dddddd"})";
    std::ostringstream scene;
    scene << R"("scene": {"frames": )" << frames
          << R"(, "look": {"shape": "roundRect", "fill": "#f3f0ff", "emoji": "👍", "box": [84, 68]},)"
          << R"( "frameLooks": {)" << grey.str() << R"(}, "actions": {")" << frames << R"(": "stop"}})";
    return scene.str();
}

class Blink : public ::testing::TestWithParam<BlinkCase> {};

TEST_P(Blink, IsALookSwappingTwoDrawingsOnEveryFrame) {
    const BlinkCase& c = GetParam();
    const Scene scene(c.symbols);
    ASSERT_TRUE(scene.built());
    FlickerWatch watch;
    PlayedFrame f = kFrame;
    for (int i = 0; i < 40; ++i) { // from its first frame, as placed
        f.tick = rt::Stage::current().tickCount();
        watch.frame(f, scene.read());
        rt::Stage::current().tick();
        if (c.moves) scene.clip().x += 4;
    }
    std::string all;
    for (const std::string& b : watch.blinks())
        all += "\n  " + b;
    EXPECT_EQ(!watch.blinks().empty(), c.blinks) << all;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, Blink,
    ::testing::Values(
        // A link button that greys its first frame and plays on through its two.
        BlinkCase{
            "GreyFrameLooping",
            R"("scene": {"frames": 2, "look": {"shape": "roundRect", "fill": "#f3f0ff", "emoji": "👍", "box": [84, 68]},
                               "frameLooks": {"1": {"fill": "#dddddd"}}})",
            false, true},
        BlinkCase{
            "FramesAlikeLooping",
            R"("scene": {"frames": 2, "look": {"shape": "roundRect", "fill": "#f3f0ff", "emoji": "👍", "box": [84, 68]}})",
            false, false},
        // A dot drawn on every other frame.
        BlinkCase{"ShownOnEveryOtherFrame",
                  R"("scene": {"frames": 2, "children": [["dot", "bear", 400, 240, {"at": 1}]]})", false,
                  true},
        BlinkCase{"AnimationThroughFourDrawings",
                  R"("scene": {"frames": 4, "look": {"emoji": "😀", "box": [80, 80]},
                               "frameLooks": {"2": "😃", "3": "😄", "4": "😁"}})",
                  false, false},
        BlinkCase{"SparkleOfFourFrames",
                  R"("scene": {"frames": 8, "look": {"emoji": "⭐", "box": [80, 80]},
                               "frameLooks": {"1": "✨", "3": "✨"}, "actions": {"8": "stop"}})",
                  false, false},
        // Grey on every other frame, then at rest: the bound of a short effect is the blink's.
        BlinkCase{"GreyEveryOtherFrameForSixFrames", blinkingFor(6), false, false},
        BlinkCase{"GreyEveryOtherFrameForSevenFrames", blinkingFor(7), false, true},
        BlinkCase{"TweenedAcross", R"("scene": {"children": [["bear", "bear", 100, 240]]})", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- What an open bubble draws: a picture, and one that singles out what serves its wish.

struct WishCase {
    const char* name;
    const char* wish;   // the symbol the bubble shows
    const char* around; // the scene's children besides the bubble
    const char* server; // the instance that serves the wish
    Findings ScreenChecks::*finding;
    const char* subject; // empty: the scene keeps the rule
};

void PrintTo(const WishCase& c, std::ostream* out) {
    *out << c.name;
}

// A dress on a pink tile and one on a blue, the moon lamp on the wall and one in its box, a girl and one of
// another skin tone, and the pictures a bubble may show of them; the bubble is checked as a walkthrough's
// frame is, through the screen checks.
const char* kWishShapes = R"(
  "wishBalloon": {"look": {"shape": "roundRect", "fill": "#ffffff", "box": [150, 74], "tail": [0, 60]}},
  "pinkDress": {"look": {"emoji": "👗", "shape": "roundRect", "fill": "#f090e0", "box": [64, 80], "caption": "pink"}},
  "blueDress": {"look": {"emoji": "👗", "shape": "roundRect", "fill": "#bbdefb", "box": [64, 80], "caption": "blue"}},
  "dressWish": {"look": {"emoji": "👗", "box": [40, 34]}},
  "pinkDressWish": {"look": {"emoji": "👗", "shape": "roundRect", "fill": "#f090e0", "box": [34, 34]}},
  "lamp": {"look": {"emoji": "🌙", "box": [60, 60], "caption": "moon lamp"}},
  "lampBox": {"look": {"emoji": "🌙📦", "box": [80, 50], "caption": "lamp box"}},
  "lampWish": {"look": {"emoji": "🌙", "box": [40, 34]}},
  "lampBoxWish": {"look": {"emoji": "🌙📦", "box": [60, 34]}},
  "wordsWish": {"look": {"box": [120, 20], "caption": "wash it off"}},
  "pictureWish": {"look": {"emoji": "🧽", "box": [40, 34], "caption": "wash it off"}},
  "sponge": {"look": {"emoji": "🧽", "box": [50, 50]}},
  "nuviGirl": {"look": {"emoji": "👧", "box": [60, 60]}},
  "girlOfAnotherTone": {"look": {"emoji": "👧🏽", "box": [60, 60]}},
  "girlWish": {"look": {"emoji": "👧", "box": [40, 34]}})";

class WishRule : public ::testing::TestWithParam<WishCase> {};

TEST_P(WishRule, IsReportedWhereASceneBreaksIt) {
    const WishCase& c = GetParam();
    const Scene scene(std::string(kWishShapes) +
                      R"(, "bubble": {"children": [["balloon", "wishBalloon"], ["hint", ")" + c.wish +
                      R"(", 0, -10]]}, "scene": {"children": [)" + c.around +
                      R"(, ["bubble", "bubble", 400, 90]]})");
    ASSERT_TRUE(scene.built());
    const StageReading r = scene.read();
    FrameCast cast;
    cast.level = &scene.clip(); // the bubble is found by its balloon
    cast.wishes = {{"H", "wish", scene.find("bubble"), {scene.find(c.server)}, {}}};
    ASSERT_TRUE(cast.wishes.front().servers.front());
    expectFound(r, cast, c.finding, c.subject);
}

const char* kDresses = R"(["pink", "pinkDress", 300, 320], ["blue", "blueDress", 500, 320])";
const char* kLamps = R"(["lamp", "lamp", 300, 320], ["box", "lampBox", 500, 320])";

INSTANTIATE_TEST_SUITE_P(
    Fixtures, WishRule,
    ::testing::Values(WishCase{"DressDrawnLikeTheOthers", "dressWish", kDresses, "pink",
                               &ScreenChecks::lookAlike, "Fixture-scene H \"wish\" alike 👗"},
                      WishCase{"DressOnItsTilesColour", "pinkDressWish", kDresses, "pink",
                               &ScreenChecks::lookAlike, ""},
                      WishCase{"LampLikeTheOneServed", "lampWish", kLamps, "box", &ScreenChecks::lookAlike,
                               "Fixture-scene H \"wish\" alike 🌙"},
                      WishCase{"LampInItsBox", "lampBoxWish", kLamps, "box", &ScreenChecks::lookAlike, ""},
                      WishCase{"GirlBesideAGirlOfAnotherSkinTone", "girlWish",
                               R"(["nuvi", "nuviGirl", 300, 320], ["ava", "girlOfAnotherTone", 500, 320])",
                               "nuvi", &ScreenChecks::lookAlike, ""},
                      WishCase{"WordsOnly", "wordsWish", R"(["sponge", "sponge", 300, 320])", "sponge",
                               &ScreenChecks::unpictured, "Fixture-scene bubble words only"},
                      WishCase{"WordsWithAPicture", "pictureWish", R"(["sponge", "sponge", 300, 320])",
                               "sponge", &ScreenChecks::unpictured, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace cwtest
