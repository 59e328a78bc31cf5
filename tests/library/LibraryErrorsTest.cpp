// A malformed library gives exactly one error line, naming file, symbol and field.

#include "LibraryTestSupport.hpp"
#include "tests/support/ScratchFolder.hpp"

#include <filesystem>
#include <fstream>

namespace {

// One row of the table below. The text goes through loadLibraryFromString() under the file name
// lib.json, which is why the expected fragments can begin with that name.
struct BadCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest requires of parameter names.
    const char* name;
    const char* json;
    std::vector<std::string> parts; // each must appear in the one error line
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter, so it
// has to stay in the namespace of BadCase. With it a failure shows the short case name.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

// Each row may hold only one mistake, because a second would add a line and fail the test; that is
// why many rows define an empty symbol "b" for their child to name. List positions in the messages
// count from 0 but frames count from 1, so the third label of a two-frame symbol is labels[2] on
// frame 3. In DuplicateInstanceName the first "hint" covers frames 2 to 3 and the last covers 1 to
// 2, so they clash on frame 2. In SoundsTogetherTooLong three sounds of 300000 ms, each allowed
// alone, plus 1 ms make 900001.
const BadCase kBadCases[] = {
    {"BadJson",
     "{\"module\": \"T\",\n \"symbols\": {\n  \"a\": {\"frames\": 2,}}}",
     {"lib.json: bad JSON: ", "line 3"}},
    {"RootNotObject", "[1, 2]", {"lib.json: expected an object, got an array"}},
    {"EmptyText", "", {"lib.json: bad JSON"}},
    {"BadJsonQuotedEscaped", "{\"module\": \"T\xc2\x9b", {"bad JSON: ", R"(last read: '"T\xc2\x9b')"}},
    {"ModuleNotString", R"({"module": 5})", {"lib.json: module: expected a string, got 5"}},
    {"ModuleMissing", R"({"symbols": {}})", {"lib.json: module: missing"}},
    {"UnknownTopField",
     R"({"module": "T", "symbol": {}})",
     {"unknown field \"symbol\"", "did you mean \"symbols\""}},
    {"FramesWrongType",
     R"({"module": "T", "symbols": {"a": {"frames": "2"}}})",
     {"symbol \"a\": frames: expected a whole number from 1 to 100000, got \"2\""}},
    {"FramesZero",
     R"({"module": "T", "symbols": {"a": {"frames": 0}}})",
     {"symbol \"a\": frames: ", "got 0"}},
    {"SymbolFieldTypo",
     R"({"module": "T", "symbols": {"a": {"lables": {}}}})",
     {"symbol \"a\": unknown field \"lables\" (did you mean \"labels\"?)"}},
    {"ChildFieldTypo",
     R"({"module": "T", "symbols": {"a": {"children": [{"symbol": "a2", "scalex": 2}]}, "a2": {}}})",
     {"symbol \"a\": children[0]: unknown field \"scalex\" (did you mean \"scaleX\"?)"}},
    {"UnknownChildSymbol",
     R"({"module": "T", "symbols": {"hint": {}, "bubbleH": {"children": [["a", "hint"], ["b", "hint"], ["c", "hintX"]]}}})",
     {"lib.json: symbol \"bubbleH\": children[2].symbol: unknown symbol \"hintX\" (did you mean \"hint\"?)"}},
    {"LabelBeyondLastFrame",
     R"({"module": "T", "symbols": {"a": {"frames": 3, "labels": {"end": 4}}}})",
     {"symbol \"a\": labels.end: frame 4 is beyond the last frame 3"}},
    {"LabelBelowOne",
     R"({"module": "T", "symbols": {"a": {"frames": 3, "labels": {"start": 0}}}})",
     {"symbol \"a\": labels.start: frame 0 is below 1"}},
    {"LabelListBeyondFrames",
     R"({"module": "T", "symbols": {"a": {"frames": 2, "labels": ["x", "y", "z"]}}})",
     {"symbol \"a\": labels[2]: frame 3 is beyond the last frame 2"}},
    {"LabelListRepeated",
     R"({"module": "T", "symbols": {"a": {"labels": ["x", "x"]}}})",
     {"symbol \"a\": labels[1]: label \"x\" is also on frame 1"}},
    {"ChildSpanBeyond",
     R"({"module": "T", "symbols": {"b": {}, "a": {"frames": 4, "children": [["k", "b", 0, 0, {"to": 5}]]}}})",
     {"symbol \"a\": children[0].to: frame 5 is beyond the last frame 4"}},
    {"ChildSpanBelow",
     R"({"module": "T", "symbols": {"b": {}, "a": {"frames": 4, "children": [{"symbol": "b", "from": 0}]}}})",
     {"symbol \"a\": children[0].from: frame 0 is below 1"}},
    {"ChildSpanBackwards",
     R"({"module": "T", "symbols": {"b": {}, "a": {"frames": 4, "children": [{"symbol": "b", "from": 3, "to": 2}]}}})",
     {"symbol \"a\": children[0].to: frame 2 is before from frame 3"}},
    {"ChildRangeBackwards",
     R"({"module": "T", "symbols": {"b": {}, "a": {"frames": 4, "children": [{"symbol": "b", "at": "3-2"}]}}})",
     {"symbol \"a\": children[0].at: frames 3-2 run backwards"}},
    {"ChildUnknownLabel",
     R"({"module": "T", "symbols": {"b": {}, "a": {"frames": 2, "labels": {"play": 2}, "children": [{"symbol": "b", "at": "plya"}]}}})",
     {"symbol \"a\": children[0].at: unknown label \"plya\" (did you mean \"play\"?)"}},
    {"ChildAtAndFrom",
     R"({"module": "T", "symbols": {"b": {}, "a": {"frames": 2, "children": [{"symbol": "b", "at": 1, "from": 1}]}}})",
     {"symbol \"a\": children[0].at: give either at or from/to"}},
    {"ChildNoSymbol",
     R"({"module": "T", "symbols": {"a": {"children": [{"name": "k"}]}}})",
     {"symbol \"a\": children[0]: needs a symbol or a text"}},
    {"ChildSymbolAndText",
     R"({"module": "T", "symbols": {"b": {}, "a": {"children": [{"symbol": "b", "text": "x"}]}}})",
     {"symbol \"a\": children[0]: give either symbol or text"}},
    {"ChildNameWithDot",
     R"({"module": "T", "symbols": {"b": {}, "a": {"children": [["k.m", "b"]]}}})",
     {"symbol \"a\": children[0].name: an instance name cannot hold a dot"}},
    {"CompactGivenTwice",
     R"({"module": "T", "symbols": {"b": {}, "a": {"children": [["k", "b", 1, 2, {"x": 3}]]}}})",
     {"symbol \"a\": children[0]: \"x\" given twice"}},
    {"CompactTooShort",
     R"({"module": "T", "symbols": {"a": {"children": [["k"]]}}})",
     {"symbol \"a\": children[0]: a compact child is [name, symbol, x, y, {fields}]"}},
    {"CompactWrongType",
     R"({"module": "T", "symbols": {"b": {}, "a": {"children": [["k", "b", "10"]]}}})",
     {"symbol \"a\": children[0].x: expected a number, got \"10\""}},
    {"ScaleTwice",
     R"({"module": "T", "symbols": {"b": {}, "a": {"children": [{"symbol": "b", "scale": 2, "scaleX": 1}]}}})",
     {"symbol \"a\": children[0].scale: give either scale or scaleX/scaleY"}},
    {"AlphaRange",
     R"({"module": "T", "symbols": {"b": {}, "a": {"children": [{"symbol": "b", "alpha": 1.5}]}}})",
     {"symbol \"a\": children[0].alpha: expected a number from 0 to 1, got 1.5"}},
    {"TextWrongType",
     R"({"module": "T", "symbols": {"a": {"children": [{"text": 5}]}}})",
     {"symbol \"a\": children[0].text: expected a string or a text field object, got 5"}},
    {"TextAlign",
     R"({"module": "T", "symbols": {"a": {"children": [{"text": {"text": "0", "align": "middle"}}]}}})",
     {"symbol \"a\": children[0].text.align: unknown alignment \"middle\" (left, center, right)"}},
    {"DuplicateInstanceName",
     R"({"module": "T", "symbols": {"b": {}, "a": {"frames": 3, "children": [["hint", "b", 0, 0, {"from": 2}], ["other", "b"], ["hint", "b", 0, 0, {"to": 2}]]}}})",
     {"symbol \"a\": children[2].name: \"hint\" is also children[0] on frame 2"}},
    {"Recursion",
     R"({"module": "T", "symbols": {"a": {"children": [["b", "b"]]}, "b": {"children": [["c", "c"]]}, "c": {"children": [["a", "a"]]}}})",
     {"symbol \"c\": children[0].symbol: symbol recursion \"a\" > \"b\" > \"c\" > \"a\""}},
    {"SelfRecursion",
     R"({"module": "T", "symbols": {"a": {"frames": 2, "children": [["me", "a", 0, 0, {"at": 2}]]}}})",
     {"symbol \"a\": children[0].symbol: symbol recursion \"a\" > \"a\""}},
    {"ActionFrameBeyond",
     R"({"module": "T", "symbols": {"a": {"frames": 5, "actions": {"9": "stop"}}}})",
     {"symbol \"a\": actions.9: frame 9 is beyond the last frame 5"}},
    {"ActionTargetBeyond",
     R"({"module": "T", "symbols": {"a": {"frames": 5, "actions": {"5": {"gotoAndPlay": 6}}}}})",
     {"symbol \"a\": actions.5.gotoAndPlay: frame 6 is beyond the last frame 5"}},
    {"ActionUnknownLabel",
     R"({"module": "T", "symbols": {"a": {"frames": 5, "labels": {"fr_loop": 2}, "actions": {"5": {"gotoAndPlay": "loop"}}}}})",
     {"symbol \"a\": actions.5.gotoAndPlay: unknown label \"loop\""}},
    {"ActionUnknownKeyLabel",
     R"({"module": "T", "symbols": {"a": {"frames": 5, "actions": {"rest": "stop"}}}})",
     {"symbol \"a\": actions.rest: unknown label \"rest\""}},
    {"ActionUnknownKind",
     R"({"module": "T", "symbols": {"a": {"actions": {"1": "stp"}}}})",
     {"symbol \"a\": actions.1: unknown action \"stp\" (stop, play)"}},
    {"ActionTwoOnOneFrame",
     R"({"module": "T", "symbols": {"a": {"frames": 3, "labels": {"rest": 3}, "actions": {"3": "stop", "rest": "play"}}}})",
     {"symbol \"a\": actions.rest: frame 3 already has the action of actions.3"}},
    {"ActionGotoTypo",
     R"({"module": "T", "symbols": {"a": {"frames": 3, "actions": {"3": {"gotoAndStp": 1}}}}})",
     {"symbol \"a\": actions.3: unknown field \"gotoAndStp\" (did you mean \"gotoAndStop\"?)"}},
    {"LookColour",
     R"({"module": "T", "symbols": {"a": {"look": {"fill": "#12345"}}}})",
     {"symbol \"a\": look.fill: expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"#12345\""}},
    {"LookShape",
     R"({"module": "T", "symbols": {"a": {"look": {"shape": "circle"}}}})",
     {"symbol \"a\": look.shape: unknown shape \"circle\" (none, rect, roundRect, ellipse)"}},
    {"LookCaptionPlaceholder",
     R"({"module": "T", "symbols": {"a": {"look": {"caption": "{nmae} here"}}}})",
     {"symbol \"a\": look.caption: unknown placeholder \"{nmae}\""}},
    {"LookBox",
     R"({"module": "T", "symbols": {"a": {"look": {"box": [1, 2, 3]}}}})",
     {"symbol \"a\": look.box: expected a box [w, h] or [x, y, w, h]"}},
    {"LookTail",
     R"({"module": "T", "symbols": {"a": {"look": {"shape": "ellipse", "tail": [1, 2, 3]}}}})",
     {"symbol \"a\": look.tail: expected a point [x, y], got an array"}},
    {"LookMissingPng",
     R"({"module": "T", "symbols": {"a": {"look": {"pngFrames": ["nowhere.png"]}}}})",
     {"symbol \"a\": look.pngFrames[0]: no PNG file \"nowhere.png\""}},
    {"FrameLooksOverlap",
     R"({"module": "T", "symbols": {"a": {"frames": 4, "labels": {"walk": 2}, "look": "🙂", "frameLooks": {"3-4": "😀", "walk": "😟"}}}})",
     {"symbol \"a\": frameLooks.walk: frames 3-4 also in frameLooks.3-4"}},
    {"FrameLookBeyond",
     R"({"module": "T", "symbols": {"a": {"frames": 2, "frameLooks": {"3": "😀"}}}})",
     {"symbol \"a\": frameLooks.3: frame 3 is beyond the last frame 2"}},
    {"HitKind",
     R"({"module": "T", "symbols": {"a": {"hit": "circle"}}})",
     {"symbol \"a\": hit: expected \"box\", {\"rect\": box} or {\"ellipse\": box}, got \"circle\""}},
    {"DuplicateSymbolInFile",
     R"({"module": "T", "symbols": {"a": {}, "a": {"frames": 2}}})",
     {"lib.json: symbol \"a\": defined twice in this file"}},
    {"DuplicateKeyInSymbol",
     R"({"module": "T", "symbols": {"a": {"frames": 3, "labels": {"x": 1, "x": 2}}}})",
     {"lib.json: symbol \"a\": labels: duplicate key \"x\""}},
    {"DuplicateKeyInChild",
     R"({"module": "T", "symbols": {"b": {}, "a": {"children": [["k", "b"], {"symbol": "b", "y": 1, "y": 2}]}}})",
     {"lib.json: symbol \"a\": children[1]: duplicate key \"y\""}},
    {"SoundZeroDuration",
     R"({"module": "T", "sounds": {"pop": {"durationMs": 0}}})",
     {"lib.json: sound \"pop\": durationMs: expected a number above 0 and at most 300000, got 0"}},
    {"SoundNegativeDuration",
     R"({"module": "T", "sounds": {"pop": {"kind": "noise", "durationMs": -20}}})",
     {"sound \"pop\": durationMs: expected a number above 0 and at most 300000, got -20"}},
    {"SoundTenHours",
     R"({"module": "T", "sounds": {"pop": {"durationMs": 36000000}}})",
     {"sound \"pop\": durationMs: expected a number above 0 and at most 300000, got 36000000"}},
    {"SoundLongerThanMemory",
     R"({"module": "T", "sounds": {"pop": {"durationMs": 1e300}}})",
     {"sound \"pop\": durationMs: expected a number above 0 and at most 300000"}},
    {"SoundAboveHearing",
     R"({"module": "T", "sounds": {"pop": {"frequency": 1e9}}})",
     {"sound \"pop\": frequency: expected a number above 0 and at most 24000"}},
    {"SoundUnknownKind",
     R"({"module": "T", "sounds": {"pop": {"kind": "beep"}}})",
     {"sound \"pop\": kind: unknown kind \"beep\" (tone, chirp, noise, melody)"}},
    {"SoundMelodyWithoutNotes",
     R"({"module": "T", "sounds": {"tune": {"kind": "melody", "notes": []}}})",
     {"sound \"tune\": notes: a melody needs notes"}},
    {"SoundGain",
     R"({"module": "T", "sounds": {"pop": {"gain": 2}}})",
     {"sound \"pop\": gain: expected a number from 0 to 1"}},
    {"SoundsTogetherTooLong",
     R"({"module": "T", "sounds": {"a": {"durationMs": 300000}, "b": {"durationMs": 300000},
         "c": {"durationMs": 300000}, "d": {"durationMs": 1}}})",
     {"lib.json: sounds: all sounds together last 900001 ms; at most 900000"}},
    // Numbers JSON cannot hold, named by field and line in the loader's own words.
    {"NumberOverflows",
     "{\"module\": \"T\", \"symbols\": {\"b\": {},\n \"a\": {\"children\": [{\"symbol\": \"b\",\n \"x\": "
     "1e400}]}}}",
     {"lib.json: symbol \"a\": children[0].x: the number 1e400 on line 3 is out of range"}},
    {"NegativeOverflowInAnArray",
     R"({"module": "T", "symbols": {"a": {"look": {"box": [10, -1e999]}}}})",
     {"lib.json: symbol \"a\": look.box[1]: the number -1e999 on line 1 is out of range"}},
    {"NaN",
     "{\"module\": \"T\",\n \"sounds\": {\"pop\": {\"frequency\": NaN}}}",
     {"lib.json: sound \"pop\": frequency: expected a finite number, got NaN on line 2"}},
    {"Infinity",
     R"({"module": "T", "symbols": {"b": {}, "a": {"children": [["k", "b", -Infinity]]}}})",
     {"lib.json: symbol \"a\": children[0][2]: expected a finite number, got -Infinity on line 1"}},
    {"FontTooLarge",
     R"({"module": "T", "symbols": {"a": {"children": [{"text": {"text": "hi", "size": 1e6}}]}}})",
     {"symbol \"a\": children[0].text.size: expected a number above 0 and at most 512, got 1000000"}},
    {"CaptionTooLarge",
     R"({"module": "T", "symbols": {"a": {"look": {"captionSize": 513}}}})",
     {"symbol \"a\": look.captionSize: expected a number above 0 and at most 512, got 513"}},
};

// Carries the table row for the TEST_P below and needs no setup of its own. The plain TEST blocks
// that share its name do not derive from it; the parameterised tests run under the prefix given at
// their instantiation, so the two groups stay separate suites.
class MalformedLibrary : public testing::TestWithParam<BadCase> {};

// Texts are laid out whole on every change: each kind of drawn string is bounded at 64 KiB.
TEST(MalformedLibrary, TextsLongerThan64KiBAreRefused) {
    // One byte over the limit: 64 KiB is 65536. The letter is ASCII, so characters and bytes count
    // the same.
    const std::string word(65537, 'w');
    // Left open on purpose: each case appends the body of symbol "a", and the "}}" added at the
    // call closes the symbols object and the root.
    const std::string lib = R"({"module": "T", "symbols": {"a": )";
    struct {
        // The body of symbol "a" and the path the error must give for it. The path follows the
        // form used: a text written as a plain string is children[0].text, while the same text
        // inside an object is children[0].text.text. A look may also be a bare string, and then
        // the path is just look.
        std::string symbol, field;
    } cases[] = {
        {R"({"children": [{"text": ")" + word + "\"}]}", "children[0].text"},
        {R"({"children": [{"text": {"text": ")" + word + "\"}}]}", "children[0].text.text"},
        {R"({"look": {"caption": ")" + word + "\"}}", "look.caption"},
        {R"({"look": {"emoji": ")" + word + "\"}}", "look.emoji"},
        {R"({"look": ")" + word + "\"}", "look"},
    };
    for (const auto& c : cases)
        expectOneError(rt::loadLibraryFromString(lib + c.symbol + "}}", "lib.json"),
                       {"symbol \"a\": " + c.field + ": a text of 65537 bytes; at most 65536"});
    // Dropping one letter leaves exactly 65536 bytes, which must load, so the limit itself is
    // allowed. The four closing braces end the look, the symbol, the symbols object and the root.
    EXPECT_TRUE(
        rt::loadLibraryFromString(lib + R"({"look": {"caption": ")" + word.substr(1) + "\"}}}}", "lib.json")
            .ok());
}

// A library's PNG frames together decode to at most 2 MiB, by the sizes their headers give, each file
// counted once however many looks name it.
TEST(MalformedLibrary, PngFramesTogetherAreBoundedByTheirDecodedSize) {
    const cwtest::ScratchFolder dir("png_bound");
    // Decoded size is width times height times 4 bytes: 1024 x 512 gives 2097152, 512 x 512 gives
    // 1048576 and 1 x 1 gives 4. The first fills the bound exactly, so even the one-pixel file
    // beside it goes over.
    writePngHeader((dir / "whole.png").string(), 1024, 512); // 2 MiB decoded: the whole bound
    writePngHeader((dir / "half.png").string(), 512, 512);
    writePngHeader((dir / "dot.png").string(), 1, 1);
    // Adds nothing to the sum, as the second case shows: it loads although whole.png has already
    // used up the bound. A file that is no PNG is therefore not a load error either.
    std::ofstream(dir / "other.png") << "not a PNG: the renderer says so when it is drawn";
    const std::string root = (dir / "library.json").string();
    // Builds the complete line, starting with the path handed to loadLibrary(), because the error
    // belongs to the library as a whole and names no symbol.
    const auto over = [&](const std::string& bytes) {
        return root + ": all PNG frames together decode to " + bytes + " bytes; at most 2097152";
    };
    // The two cases over by 4 bytes reach 2097156 by different routes, a list in one look and a
    // frameLooks entry, so both must feed the same sum. The last case names half.png twice in one
    // symbol and whole.png in two symbols; counted once each they make 1048576 + 2097152 =
    // 3145728, where counting every mention would give 6291456.
    const struct {
        std::string symbols, error; // no error: the library loads
    } cases[] = {
        {R"("a": {"look": {"pngFrames": "whole.png"}})", ""},
        {R"("a": {"look": {"pngFrames": ["whole.png", "other.png"]}})", ""},
        {R"("a": {"look": {"pngFrames": ["whole.png", "dot.png"]}})", over("2097156")},
        {R"("a": {"frames": 2, "look": {"pngFrames": "whole.png"}, "frameLooks": {"2": {"pngFrames": "dot.png"}}})",
         over("2097156")},
        {R"("a": {"look": {"pngFrames": ["half.png", "half.png"]}}, "b": {"look": {"pngFrames": "whole.png"}},
            "c": {"look": {"pngFrames": "whole.png"}})",
         over("3145728")},
    };
    for (const auto& c : cases) {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before it is loaded. Opening it again truncates the previous case's text, so
        // the cases can share one path with the PNG files beside it.
        std::ofstream(root) << R"({"module": "T", "symbols": {)" + c.symbols + "}}";
        const rt::LibraryLoadResult r = rt::loadLibrary(root, "");
        if (c.error.empty())
            EXPECT_TRUE(r.ok()) << c.symbols << "\n" << joinLines(r.errors);
        else
            expectOneError(r, {c.error});
    }
}

TEST_P(MalformedLibrary, GivesOneLineNamingFileSymbolAndField) {
    // The parts are matched against a single line, so a row fails if its text loads, if it yields
    // a second error, or if any fragment is absent.
    expectOneError(rt::loadLibraryFromString(GetParam().json, "lib.json"), GetParam().parts);
}

// Without an instantiation the TEST_P above would have no cases to run. Each row becomes its own
// test, such as Cases/MalformedLibrary.GivesOneLineNamingFileSymbolAndField/FramesZero, so a
// single case can be picked with a filter. The naming function replaces the plain index that would
// otherwise end the name.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedLibrary, testing::ValuesIn(kBadCases),
                         [](const testing::TestParamInfo<BadCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(MalformedLibrary, ReportsEveryMistakeNotOnlyTheFirst) {
    // Three independent mistakes: label "x" on frame 3 of a two-frame symbol, a child naming the
    // undefined symbol "zz", and a sound lasting 0 ms. Two share one symbol and the third sits in
    // another section, so the loader must go on after an error both within a symbol and across
    // sections.
    auto r = rt::loadLibraryFromString(
        R"({"module": "T", "symbols": {"a": {"frames": 2, "labels": {"x": 3}, "children": [["k", "zz"]]}},
            "sounds": {"s": {"durationMs": 0}}})",
        "lib.json");
    EXPECT_FALSE(r.ok());
    // Only the number is checked, which leaves the order of the lines free.
    EXPECT_EQ(r.errors.size(), 3u) << joinLines(r.errors);
}

// These inputs aim at the reader's stack and at its number and text handling: 100000 nested
// arrays, alone and inside a box; a frame count too large for 64 bits; the lowest 64-bit integer
// as a label's frame, whose negation would overflow; a range start that does not fit in 32 bits,
// in a symbol that also places itself; a byte that is not UTF-8; and a lone NUL.
TEST(MalformedLibrary, HostileInputNeverCrashes) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The loop deduces one element type from the braces, so the plain literals have to be wrapped
    // in std::string. The lone NUL also needs its length of 1, since the constructor without a
    // length would stop at the NUL and give an empty text.
    for (
        const std::string& text :
        {deep, R"({"module": "T", "symbols": {"a": {"look": {"box": )" + deep + "}}}}",
         std::string(R"({"module": "T", "symbols": {"a": {"frames": 99999999999999999999}}})"),
         std::string(
             R"({"module": "T", "symbols": {"a": {"frames": 3, "labels": {"x": -9223372036854775808}}}})"),
         std::string(
             R"({"module": "T", "symbols": {"a": {"children": [{"symbol": "a", "at": "99999999999999-1"}]}}})"),
         std::string("{\"module\": \"\xff\"}"), std::string("\0", 1)}) {
        auto r = rt::loadLibraryFromString(text, "lib.json");
        // Some of these texts hold more than one mistake, so neither the number of errors nor
        // their wording is fixed; a failed load must still explain itself with at least one line.
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.errors.empty());
    }
}

TEST(MalformedLibrary, MissingFileIsAnErrorLine) {
    // One path does not exist and the other is a directory. A directory can be opened as a stream
    // on some systems and fail only on reading, so checking that the open succeeded would not be
    // enough to give both the same message. CW_SOURCE_DIR has to be a string literal for the
    // concatenation to compile.
    for (const std::string& path :
         {std::string("/nonexistent/library.json"), std::string(CW_SOURCE_DIR "/tests")}) {
        // The line starts with the path exactly as it was passed in, not shortened to the file's
        // name.
        expectOneError(rt::loadLibrary(path), {path + ": cannot read the file"});
    }
}

} // namespace
