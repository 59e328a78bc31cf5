// Libraries built to break the loader: too large, too deep, too long, or reaching outside their
// folder. Each is refused with a line naming file, symbol and field, quickly and without a crash.

#include "LibraryTestSupport.hpp"
#include "tests/support/ScratchFolder.hpp"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Symbol i places symbol i+1: `count` symbols nested `count` deep.
std::string nestedSymbols(int count) {
    std::string text = R"({"module": "T", "symbols": {)";
    for (int i = 0; i < count; ++i) {
        text.append("\"s").append(std::to_string(i)).append("\": {");
        // The last symbol gets an empty body, which ends the chain without naming a symbol that
        // does not exist. For a count of 2 the symbols are "s0": {"children": [["c", "s1"]]} and
        // "s1": {}.
        if (i + 1 < count)
            text.append(R"("children": [["c", "s)").append(std::to_string(i + 1)).append("\"]]");
        text.append(i + 1 < count ? "}," : "}");
    }
    return text + "}}";
}

// Pins both sides of the limit: 65 levels fail and 64 load. The chain of 30000 must still give one
// line with the true depth, so the depth has to be measured without exhausting the stack.
TEST(HostileLibrary, SymbolsNestedTooDeepAreRefusedBeforeAnyInstanceIsBuilt) {
    expectOneError(rt::loadLibraryFromString(nestedSymbols(65), "lib.json"),
                   {"lib.json: symbol \"s0\": children: instances nested 65 symbols deep; at most 64"});
    expectOneError(rt::loadLibraryFromString(nestedSymbols(30000), "lib.json"),
                   {"symbol \"s0\": children: instances nested 30000 symbols deep"});
    EXPECT_TRUE(rt::loadLibraryFromString(nestedSymbols(64), "lib.json").ok());
}

TEST(HostileLibrary, AJsonNestingTooDeepIsOneLine) {
    // The brackets balance, so the text is well-formed JSON and depth is its first problem.
    const std::string deep = R"({"module": "T", "symbols": {"a": {"look": {"box": )" + std::string(500, '[') +
                             std::string(500, ']') + "}}}}";
    expectOneError(rt::loadLibraryFromString(deep, "lib.json"),
                   {"lib.json: objects and arrays nested deeper than 64"});
}

// The root includes f1.json and each file includes the next, so f16.json is the sixteenth nested
// include and its own include is the one refused. The other files show that loading stops there;
// f8001.json, named by the last one, is never written.
TEST(HostileLibrary, ALongChainOfIncludesStopsAtItsLimit) {
    const cwtest::ScratchFolder dir("hostile_chain");
    std::ofstream(dir / "library.json") << R"({"module": "T", "include": "f1.json"})";
    for (int i = 1; i <= 8000; ++i) {
        std::string name = "f";
        name.append(std::to_string(i)).append(".json");
        std::ofstream(dir / name) << R"({"include": "f)" << i + 1 << R"(.json"})";
    }
    expectOneError(rt::loadLibrary((dir / "library.json").string()),
                   {"f16.json: include: includes nested deeper than 16 files"});
}

TEST(HostileLibrary, ALinkOutOfTheFolderIsNotFollowed) {
    const cwtest::ScratchFolder scratch("hostile_link");
    const fs::path dir = scratch / "library", outside = scratch / "outside.json";
    fs::create_directories(dir);
    // The target holds a valid symbol, so its content gives no other reason to refuse it.
    std::ofstream(outside) << R"({"symbols": {"x": {}}})";
    fs::create_symlink(outside, dir / "inside.json");
    std::ofstream(dir / "library.json") << R"({"module": "T", "include": "inside.json"})";
    expectOneError(rt::loadLibrary((dir / "library.json").string()),
                   {"include: \"inside.json\" links out of the library's folder"});
}

TEST(HostileLibrary, AFileLargerThanAnyLibraryIsRefusedUnread) {
    // The inner block closes the stream, so all the bytes are on disk before the load. The padding
    // alone is 17 MiB, or 17825792 bytes, against a limit of 16777216.
    const cwtest::ScratchFolder dir("hostile_large");
    {
        std::ofstream big(dir / "library.json");
        big << R"({"module": "T", "symbols": {}, "pad": ")" << std::string(17u << 20, 'x') << "\"}";
    }
    const auto r = rt::loadLibrary((dir / "library.json").string());
    expectOneError(r, {"library.json: the file has", "bytes; at most 16777216"});
}

// How a load's cost grows with many symbols in one object is counted in instructions by
// load_cost_test.py; bench_load times it.

TEST(HostileLibrary, BadBytesInNamesAreShownEscapedOnOneLine) {
    // The name mixes a raw newline, an escaped NUL and a byte that is not valid UTF-8. Which
    // mistake gets reported is left open; what counts is that there is one error and that it holds
    // no line break.
    const std::string text =
        std::string(R"({"module": "T", "symbols": {"a)") + '\n' + "\\u0000b\xff" + R"(": {"frames": 0}}})";
    const auto r = rt::loadLibraryFromString(text, "lib.json");
    ASSERT_FALSE(r.ok());
    ASSERT_EQ(r.errors.size(), 1u) << joinLines(r.errors);
    EXPECT_EQ(r.errors[0].find('\n'), std::string::npos) << r.errors[0];
}

} // namespace
