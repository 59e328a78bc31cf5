// Libraries built to break the loader: too large, too deep, too long, or reaching outside their
// folder. Each is refused with a line naming file, symbol and field, quickly and without a crash.

#include "LibraryTestSupport.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path freshFolder(const std::string& name) {
    const fs::path dir =
        fs::path(testing::TempDir()) / ("cwhostile_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Symbol i places symbol i+1: `count` symbols nested `count` deep.
std::string nestedSymbols(int count) {
    std::string text = R"({"module": "T", "symbols": {)";
    for (int i = 0; i < count; ++i) {
        text.append("\"s").append(std::to_string(i)).append("\": {");
        if (i + 1 < count)
            text.append(R"("children": [["c", "s)").append(std::to_string(i + 1)).append("\"]]");
        text.append(i + 1 < count ? "}," : "}");
    }
    return text + "}}";
}

TEST(HostileLibrary, SymbolsNestedTooDeepAreRefusedBeforeAnyInstanceIsBuilt) {
    expectOneError(rt::loadLibraryFromString(nestedSymbols(65), "lib.json"),
                   {"lib.json: symbol \"s0\": children: instances nested 65 symbols deep; at most 64"});
    expectOneError(rt::loadLibraryFromString(nestedSymbols(30000), "lib.json"),
                   {"symbol \"s0\": children: instances nested 30000 symbols deep"});
    EXPECT_TRUE(rt::loadLibraryFromString(nestedSymbols(64), "lib.json").ok());
}

TEST(HostileLibrary, AJsonNestingTooDeepIsOneLine) {
    const std::string deep = R"({"module": "T", "symbols": {"a": {"look": {"box": )" + std::string(500, '[') +
                             std::string(500, ']') + "}}}}";
    expectOneError(rt::loadLibraryFromString(deep, "lib.json"),
                   {"lib.json: objects and arrays nested deeper than 64"});
}

TEST(HostileLibrary, ALongChainOfIncludesStopsAtItsLimit) {
    const fs::path dir = freshFolder("chain");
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
    const fs::path dir = freshFolder("link");
    const fs::path outside = dir.parent_path() / (dir.filename().string() + "_outside.json");
    std::ofstream(outside) << R"({"symbols": {"x": {}}})";
    fs::create_symlink(outside, dir / "inside.json");
    std::ofstream(dir / "library.json") << R"({"module": "T", "include": "inside.json"})";
    expectOneError(rt::loadLibrary((dir / "library.json").string()),
                   {"include: \"inside.json\" links out of the library's folder"});
}

TEST(HostileLibrary, AFileLargerThanAnyLibraryIsRefusedUnread) {
    const fs::path dir = freshFolder("large");
    {
        std::ofstream big(dir / "library.json");
        big << R"({"module": "T", "symbols": {}, "pad": ")" << std::string(17u << 20, 'x') << "\"}";
    }
    const auto r = rt::loadLibrary((dir / "library.json").string());
    expectOneError(r, {"library.json: the file has", "bytes; at most 16777216"});
}

// A duplicate-key check that rescanned an object per member made 40,000 symbols take 20 s: eight times
// the symbols take about eight times as long, not sixty-four (timed as a ratio, so a slow or busy
// machine does not decide it; the best of five runs, so one preempted run does not either).
TEST(HostileLibrary, ManySymbolsInOneObjectLoadInTimeLinearInTheirNumber) {
    const auto secondsToLoad = [](int count) {
        std::string text = R"({"module": "T", "symbols": {)";
        for (int i = 0; i < count; ++i)
            text.append(i ? ",\"s" : "\"s").append(std::to_string(i)).append(R"(": {"frames": 2})");
        text += "}}";
        double best = 1e9;
        for (int run = 0; run < 5; ++run) {
            const auto start = std::chrono::steady_clock::now();
            const auto r = rt::loadLibraryFromString(text, "lib.json");
            best = std::min(best,
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            EXPECT_TRUE(r.ok()) << joinLines(r.errors);
        }
        return best;
    };
    const double small = secondsToLoad(2000), large = secondsToLoad(16000);
    EXPECT_LT(large / small, 30.0) << small << " s for 2,000 symbols, " << large << " s for 16,000";
}

TEST(HostileLibrary, BadBytesInNamesAreShownEscapedOnOneLine) {
    const std::string text =
        std::string(R"({"module": "T", "symbols": {"a)") + '\n' + "\\u0000b\xff" + R"(": {"frames": 0}}})";
    const auto r = rt::loadLibraryFromString(text, "lib.json");
    ASSERT_FALSE(r.ok());
    ASSERT_EQ(r.errors.size(), 1u) << joinLines(r.errors);
    EXPECT_EQ(r.errors[0].find('\n'), std::string::npos) << r.errors[0];
}

} // namespace
