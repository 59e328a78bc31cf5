// A well-formed library split over three files loads into the expected symbols, with defaults applied
// and compact forms expanded (fixture: data/good/).

#include "LibraryTestSupport.hpp"

#include <filesystem>

namespace {

// The fixture library is loaded once and shared by the tests of this class, which only read it.
// SetUpTestSuite makes the result, SetUp checks it before each test and points lib_ into it, and
// TearDownTestSuite frees it after the last one.
class GoodLibrary : public testing::Test {
protected:
    static void SetUpTestSuite() {
        result_ =
            new rt::LibraryLoadResult(rt::loadLibrary(CW_SOURCE_DIR "/tests/library/data/good/library.json"));
    }
    static void TearDownTestSuite() { delete result_; }

    void SetUp() override {
        // The load is checked here rather than where it is made: a fatal failure in SetUp keeps
        // the test's body from running, so no test follows a null lib_.
        ASSERT_TRUE(result_->ok()) << joinLines(result_->errors);
        lib_ = result_->library.get();
    }
    // An ASSERT needs a function that returns void, so a missing name is recorded with EXPECT and
    // an empty symbol is returned, letting the test go on to its other checks.
    const rt::Symbol& symbol(const std::string& name) {
        const rt::Symbol* s = lib_->symbol(name);
        EXPECT_NE(s, nullptr) << name;
        // Static, so that the returned reference stays valid after the call.
        static const rt::Symbol none;
        return s ? *s : none;
    }

    static rt::LibraryLoadResult* result_;
    // Borrowed from result_, which owns the library.
    const rt::Library* lib_ = nullptr;
};

rt::LibraryLoadResult* GoodLibrary::result_ = nullptr;

TEST_F(GoodLibrary, MergesAllIncludedFiles) {
    EXPECT_EQ(lib_->module, "Test");
    EXPECT_EQ(lib_->file, CW_SOURCE_DIR "/tests/library/data/good/library.json");
    std::vector<std::string> names;
    for (const auto& [name, s] : lib_->symbols) {
        names.push_back(name);
        EXPECT_EQ(s.name, name);
    }
    // The comparison is by order too: the names are expected sorted, whichever file each symbol
    // came from.
    EXPECT_EQ(names, (std::vector<std::string>{"bubbleH", "game", "hint", "level1", "rufoPose", "zone"}));
}

TEST_F(GoodLibrary, ExpandsCompactChildrenAndDefaultsTheirSpan) {
    const rt::Symbol& b = symbol("bubbleH");
    EXPECT_EQ(b.frames, 3);
    EXPECT_FALSE(b.hasLook);
    // Fatal, because the lines below index the list and would read past the end of a shorter one.
    ASSERT_EQ(b.placements.size(), 3u);

    const rt::Placement& hint = b.placements[0];
    EXPECT_EQ(hint.id, 0);
    EXPECT_EQ(hint.name, "hint");
    EXPECT_EQ(hint.symbol, "hint");
    EXPECT_FALSE(hint.text);
    EXPECT_EQ(hint.x, 10);
    EXPECT_EQ(hint.y, -20);
    EXPECT_EQ(hint.from, 1);
    EXPECT_EQ(hint.to, 3); // the last frame
    EXPECT_EQ(hint.scaleX, 1);
    EXPECT_EQ(hint.alpha, 1);
    EXPECT_TRUE(hint.visible);
    // Tests that no value was given, not that the value is false; the third child below, which has
    // an explicit false, shows the difference.
    EXPECT_FALSE(hint.mouseEnabled);

    const rt::Placement& score = b.placements[1];
    EXPECT_EQ(score.id, 1);
    // A text child names no symbol: `symbol` stays empty and `text` is set, the reverse of the
    // first child.
    EXPECT_TRUE(score.symbol.empty());
    ASSERT_TRUE(score.text);
    EXPECT_EQ(score.text->text, "0");
    EXPECT_EQ(score.text->width, 100);
    EXPECT_EQ(score.text->align, "left");
    EXPECT_EQ(score.from, 2); // from the label "open"
    EXPECT_EQ(score.to, 3);

    const rt::Placement& unnamed = b.placements[2];
    EXPECT_EQ(unnamed.id, 2);
    EXPECT_EQ(unnamed.name, "");
    EXPECT_EQ(unnamed.from, 2);
    EXPECT_EQ(unnamed.to, 3);
    // 0.5 and 0.25 are exact in binary, so plain equality is enough here.
    EXPECT_EQ(unnamed.scaleX, 0.5);
    EXPECT_EQ(unnamed.scaleY, 0.5);
    EXPECT_EQ(unnamed.alpha, 0.25);
    EXPECT_EQ(unnamed.mouseEnabled, std::optional<bool>(false));
    EXPECT_FALSE(unnamed.mouseChildren);
}

TEST_F(GoodLibrary, LabelSpansPlaceChildrenAndSameNamesOnSeparateFrames) {
    const rt::Symbol& level = symbol("level1");
    ASSERT_EQ(level.placements.size(), 4u);
    // Both ends of a span are counted in, and frames start at 1: "play" starts at 2 and "end" at
    // 4, so a child on "play" gets (2, 3).
    auto span = [&](int i) { return std::pair{level.placements[i].from, level.placements[i].to}; };
    EXPECT_EQ(span(0), std::pair(1, 4));
    EXPECT_EQ(span(1), std::pair(2, 3)); // "play" runs up to the frame before "end"
    EXPECT_EQ(span(2), std::pair(4, 4));
    EXPECT_EQ(span(3), std::pair(1, 1));                         // "to": "intro" ends where "intro" ends
    EXPECT_EQ(symbol("game").placements.at(0).symbol, "level1"); // a root symbol using an included one
}

TEST_F(GoodLibrary, ActionsByFrameOrLabel) {
    const rt::Symbol& b = symbol("bubbleH");
    ASSERT_EQ(b.actions.size(), 2u);
    EXPECT_EQ(b.actions[0].frame, 1);
    EXPECT_EQ(b.actions[0].kind, rt::LibraryActionKind::Stop);
    EXPECT_EQ(b.actions[1].frame, 3);
    EXPECT_EQ(b.actions[1].kind, rt::LibraryActionKind::GotoAndStop);
    EXPECT_EQ(b.actions[1].targetLabel, "open");
    // The label is kept and also resolved: "open" is frame 2 of this symbol.
    EXPECT_EQ(b.actions[1].targetFrame, 2);

    const rt::Symbol& pose = symbol("rufoPose");
    ASSERT_EQ(pose.actions.size(), 1u);
    EXPECT_EQ(pose.actions[0].frame, 1);
}

TEST_F(GoodLibrary, LabelListGivesFramesAndLookShorthands) {
    const rt::Symbol& hint = symbol("hint");
    EXPECT_EQ(hint.frames, 2);
    EXPECT_EQ(hint.labels, (std::map<std::string, int>{{"w1", 1}, {"w2", 2}}));
    EXPECT_TRUE(hint.hasLook);
    EXPECT_EQ(hint.look.emoji, "💡");
    EXPECT_EQ(hint.look.caption, "{label}");
    // The order is x, y, width, height, so this box reaches from -40 to 40 both ways, with the
    // origin in its middle.
    EXPECT_EQ(hint.look.box, (rt::Rect{-40, -40, 80, 80}));
    EXPECT_TRUE(hint.look.paint);
    EXPECT_EQ(hint.hit.kind, rt::HitKind::Box);
    EXPECT_TRUE(hint.autoPlay);
}

TEST_F(GoodLibrary, FrameLooksStartFromTheSymbolsLook) {
    const rt::Symbol& pose = symbol("rufoPose");
    EXPECT_EQ(pose.frames, 3);
    EXPECT_EQ(pose.look.box, (rt::Rect{-45, -45, 90, 90}));
    EXPECT_EQ(pose.look.stroke, (rt::Color{255, 0, 0, 128}));
    EXPECT_EQ(pose.look.strokeWidth, 2);
    ASSERT_EQ(pose.look.pngFrames.size(), 1u);
    // The file's path is given in full, through the "levels" subfolder, not as a path relative to
    // the JSON that names it.
    EXPECT_EQ(pose.look.pngFrames[0], CW_SOURCE_DIR "/tests/library/data/good/levels/art/pose.png");

    ASSERT_EQ(pose.frameLooks.size(), 2u);
    const rt::FrameLook& tense = pose.frameLooks[0];
    EXPECT_EQ(std::pair(tense.from, tense.to), std::pair(2, 2));
    EXPECT_EQ(tense.look.emoji, "😟");
    // Box and stroke are the symbol's own, carried over into the frame's look, while the emoji is
    // the frame's.
    EXPECT_EQ(tense.look.box, pose.look.box);
    EXPECT_EQ(tense.look.stroke, pose.look.stroke);
    const rt::FrameLook& sobbing = pose.frameLooks[1];
    EXPECT_EQ(std::pair(sobbing.from, sobbing.to), std::pair(3, 3));
    EXPECT_EQ(sobbing.look.emoji, "😭");
    EXPECT_EQ(sobbing.look.captionSize, 14);
    EXPECT_EQ(sobbing.look.tail, (rt::Point{-30, 70}));
    // The tail of frame 3 must not show up in frame 2: each frame's look is a separate copy.
    EXPECT_FALSE(tense.look.tail);
}

TEST_F(GoodLibrary, ZoneAndHitShape) {
    const rt::Symbol& zone = symbol("zone");
    EXPECT_FALSE(zone.look.paint);
    EXPECT_EQ(zone.look.box, (rt::Rect{-80, -45, 160, 90}));
    EXPECT_EQ(zone.hit.kind, rt::HitKind::Ellipse);
    // The ellipse is bounded by the look's box, so a zone that paints nothing still has an area to
    // hit.
    EXPECT_EQ(zone.hit.rect, zone.look.box);
    EXPECT_FALSE(zone.autoPlay);
}

TEST_F(GoodLibrary, SoundsWithDefaults) {
    const rt::SoundDef* click = lib_->sound("click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->kind, rt::SoundKind::Tone);
    EXPECT_EQ(click->frequency, 440);
    EXPECT_EQ(click->durationMs, 300);
    EXPECT_EQ(click->gain, 0.5);
    const rt::SoundDef* win = lib_->sound("win");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->kind, rt::SoundKind::Melody);
    EXPECT_EQ(win->notes, (std::vector<double>{523, 659}));
    // The length of the whole melody, not of each of its two notes.
    EXPECT_EQ(win->durationMs, 600);
}

// Loads from text, so no file is needed; the second argument is only the name the library reports
// as its file.
TEST(LibraryFromString, ColoursAndFlags) {
    auto r = rt::loadLibraryFromString(
        R"({"module": "T", "symbols": {"btn": {"buttonMode": true, "mouseChildren": false,
            "look": {"shape": "roundRect", "fill": "#Ff8000", "captionColor": "#01020304"}}}})",
        "lib.json");
    ASSERT_TRUE(r.ok()) << joinLines(r.errors);
    const rt::Symbol& btn = *r.library->symbol("btn");
    EXPECT_EQ(btn.look.shape, rt::ShapeKind::RoundRect);
    // Hex digits may be of either case: Ff is 255, 80 is 128, 00 is 0. Six digits leave the alpha
    // at 255, while the eight of the caption's colour give it last, as 04.
    EXPECT_EQ(btn.look.fill, (rt::Color{255, 128, 0, 255}));
    EXPECT_EQ(btn.look.captionColor, (rt::Color{1, 2, 3, 4}));
    EXPECT_EQ(btn.look.strokeWidth, 0);
    EXPECT_TRUE(btn.buttonMode);
    EXPECT_FALSE(btn.mouseChildren);
    // Not given in the text: switching off mouseChildren leaves the symbol's own mouseEnabled at
    // true.
    EXPECT_TRUE(btn.mouseEnabled);
    EXPECT_EQ(r.library->file, "lib.json");
}

} // namespace
