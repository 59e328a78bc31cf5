// Each art rule of the screen, bubble and blink checks tried on a small scene built to break it: the check
// reports the breach, and says nothing of a twin scene that keeps the rule. The shipped art keeps every
// rule, so only these scenes show that a rule still bites.

#include "BubbleRules.hpp"
#include "Characters.hpp"
#include "Flicker.hpp"
#include "PlayedScreens.hpp"
#include "ScreenChecks.hpp"
#include "StageReading.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"
#include "runtime/library/LibraryLoader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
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
  "finger": {"look": {"emoji": "👇", "box": [40, 40]}, "mouseEnabled": false},
  "dropZone": {"look": {"paint": false, "box": [100, 60]}},
  "backButton": {"look": {"shape": "roundRect", "fill": "#ffffff", "emoji": "⬅️", "box": [76, 64]}}
)";

const PlayedFrame kFrame{1, true, "Fixture-scene", ""};

// A scene built on a fresh stage from its symbols, and taken off again.
class Scene {
public:
    explicit Scene(const std::string& symbols) {
        const std::string text =
            R"({"module": "Fixture", "symbols": {)" + std::string(kShared) + "," + symbols + "}}";
        const rt::LibraryLoadResult loaded = rt::loadLibraryFromString(text, "fixture.json");
        for (const std::string& e : loaded.errors)
            ADD_FAILURE() << e;
        if (!loaded.ok()) return;
        library_ = loaded.library;
        rt::Stage::reset();
        clip_ = rt::createClip<rt::MovieClip>("scene", library_);
        rt::Stage::current().addChild(clip_);
    }
    ~Scene() { rt::Stage::reset(); }

    bool built() const { return clip_ != nullptr; }
    rt::MovieClip& clip() const { return *clip_; }
    StageReading read() const { return readStage(rt::Stage::current()); }

    // The instance at a dotted path under the scene.
    const rt::DisplayObject* find(const std::string& path) const {
        const rt::DisplayObject* o = clip_.get();
        for (std::size_t at = 0; o && at <= path.size();) {
            const std::size_t dot = std::min(path.find('.', at), path.size());
            const auto* k = o->asContainer();
            const std::string name = path.substr(at, dot - at);
            o = nullptr;
            if (k)
                for (const auto& child : k->children())
                    if (child->name == name) o = child.get();
            at = dot + 1;
        }
        return o;
    }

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
    rt::LibraryPtr library_;
    std::shared_ptr<rt::MovieClip> clip_;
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

// ---- What a frame shows: captions, faces and glyphs.

struct ScreenCase {
    const char* name;
    const char* scene; // the scene's children
    std::vector<std::string> cast;
    Findings ScreenChecks::*finding;
    const char* subject;                // reported as "Fixture: subject"; empty: the scene keeps the rule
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
    const StageReading r = scene.read();
    FrameCast cast;
    cast.characters = castOf(scene, r, c.cast);
    if (!c.serving.empty()) cast.wanted.emplace();
    for (const std::string& zone : c.serving)
        cast.wanted->push_back({scene.find(zone), zone, false});
    ScreenChecks checks;
    checks.frame(kFrame, r, cast);
    const auto& found = (checks.*c.finding).found();
    if (!*c.subject)
        EXPECT_TRUE(found.empty()) << listed(found);
    else
        EXPECT_TRUE(found.count(std::string("Fixture: ") + c.subject)) << "found:" << listed(found);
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
// from above its head to a third of the way down.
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
        ScreenCase{"FingerTipInItsZone",
                   R"(["drop", "dropZone", 400, 300], ["hand", "finger", 400, 255])",
                   {},
                   &ScreenChecks::finger,
                   "",
                   {"drop"}},
        ScreenCase{"FingerTipShortOfItsZone",
                   R"(["drop", "dropZone", 400, 300], ["hand", "finger", 400, 225])",
                   {},
                   &ScreenChecks::finger,
                   "👇 pointing where nothing serves",
                   {"drop"}},
        ScreenCase{
            "FingerOnAThingItsZoneLeavesOut",
            R"(["bottle", "bottle", 400, 300], ["drop", "dropZone", 400, 335], ["hand", "finger", 400, 280])",
            {},
            &ScreenChecks::finger,
            "👇 on 🍼 that drop leaves out",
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
    const char* symbols; // "scene" plays from its first frame on
    bool moves;          // the scene slides 4 px a frame, as a tween moves it
    bool blinks;
};

void PrintTo(const BlinkCase& c, std::ostream* out) {
    *out << c.name;
}

class Blink : public ::testing::TestWithParam<BlinkCase> {};

TEST_P(Blink, IsALookSwappingTwoDrawingsOnEveryFrame) {
    const BlinkCase& c = GetParam();
    const Scene scene(c.symbols);
    ASSERT_TRUE(scene.built());
    FlickerWatch watch;
    PlayedFrame f = kFrame;
    for (int i = 0; i < 40; ++i) {
        rt::Stage::current().tick();
        if (c.moves) scene.clip().x += 4;
        f.tick = rt::Stage::current().tickCount();
        watch.frame(f, scene.read());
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
        BlinkCase{"TweenedAcross", R"("scene": {"children": [["bear", "bear", 100, 240]]})", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace cwtest
