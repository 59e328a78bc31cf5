// A library split over included files: merged into one, and each file's mistakes named by that file.

#include "LibraryTestSupport.hpp"
#include "tests/support/ScratchFolder.hpp"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A row is carried through one run of the test: writeFiles puts its files into a scratch folder,
// the first of them is loaded as the root, and expectOneError looks for each part in the only
// error.
struct IncludeCase {
    const char* name;
    // Names are relative to the folder. The order matters: a sorted map would put "a.json" before
    // "library.json" and make it the root.
    std::vector<std::pair<std::string, std::string>> files; // the first is the root
    std::vector<std::string> parts; // each must appear in the one error line; `@` stands for the folder
};

// GoogleTest finds this through the argument's type, so it stays in the namespace of IncludeCase;
// without it a failing case is shown as raw bytes.
void PrintTo(const IncludeCase& c, std::ostream* os) {
    *os << c.name;
}

const IncludeCase kIncludeCases[] = {
    {"NumberOutOfRangeInAnInclude",
     {{"library.json", R"({"module": "T", "include": "sub/a.json"})"},
      {"sub/a.json", "{\"symbols\": {\"x\": {\n  \"look\": {\"strokeWidth\": 2e308}}}}"}},
     {"@/sub/a.json: symbol \"x\": look.strokeWidth: the number 2e308 on line 2 is out of range"}},
    {"SymbolInTwoFiles",
     {{"library.json", R"({"module": "T", "include": ["a.json", "b.json"]})"},
      {"a.json", R"({"symbols": {"x": {}}})"},
      {"b.json", R"({"symbols": {"x": {"frames": 2}}})"}},
     {"@/b.json: symbol \"x\": already defined in @/a.json"}},
    {"SymbolInRootAndInclude",
     {{"library.json", R"({"module": "T", "include": "a.json", "symbols": {"x": {}}})"},
      {"a.json", R"({"symbols": {"x": {}}})"}},
     {"@/a.json: symbol \"x\": already defined in @/library.json"}},
    {"SoundInTwoFiles",
     {{"library.json", R"({"module": "T", "include": "a.json", "sounds": {"pop": {}}})"},
      {"a.json", R"({"sounds": {"pop": {}}})"}},
     {"@/a.json: sound \"pop\": already defined in @/library.json"}},
    {"IncludeCycle",
     {{"library.json", R"({"module": "T", "include": ["sub/a.json"]})"},
      {"sub/a.json", R"({"include": ["../library.json"]})"}},
     {"@/sub/a.json: include[0]: \"../library.json\" is already part of this library"}},
    {"IncludedTwice",
     {{"library.json", R"({"module": "T", "include": ["a.json", "b.json"]})"},
      {"a.json", R"({"include": "b.json"})"},
      {"b.json", R"({})"}},
     {"@/library.json: include[1]: \"b.json\" is already part of this library"}},
    {"MissingInclude",
     {{"library.json", R"({"module": "T", "include": ["levels/level9.json"]})"}},
     {"@/library.json: include[0]: cannot read \"@/levels/level9.json\""}},
    {"OtherModule",
     {{"library.json", R"({"module": "T", "include": "a.json"})"}, {"a.json", R"({"module": "U"})"}},
     {"@/a.json: module: \"U\" differs from \"T\""}},
    {"MistakeInIncludedFile",
     {{"library.json", R"({"module": "T", "include": "a.json"})"},
      {"a.json", R"({"symbols": {"x": {"frames": 2, "labels": {"end": 3}}}})"}},
     {"@/a.json: symbol \"x\": labels.end: frame 3 is beyond the last frame 2"}},
    {"UnknownSymbolAfterMerge",
     {{"library.json",
       R"({"module": "T", "include": "a.json", "symbols": {"y": {"children": [["k", "x"]]}}})"},
      {"a.json", R"({"symbols": {"x": {"children": [["k", "z"]]}}})"}},
     {"@/a.json: symbol \"x\": children[0].symbol: unknown symbol \"z\""}},
    {"RecursionAcrossFiles",
     {{"library.json",
       R"({"module": "T", "include": "a.json", "symbols": {"y": {"children": [["k", "x"]]}}})"},
      {"a.json", R"({"symbols": {"x": {"children": [["k", "y"]]}}})"}},
     {"@/library.json: symbol \"y\": children[0].symbol: symbol recursion \"x\" > \"y\" > \"x\""}},
    // A library reads its own files and nothing else on the machine.
    {"IncludeLeavesTheFolder",
     {{"library.json", R"({"module": "T", "include": "sub/a.json"})"},
      {"sub/a.json", R"({"include": "../../../../etc/passwd"})"}},
     {"@/sub/a.json: include: \"../../../../etc/passwd\" leads out of the library's folder"}},
    {"IncludeAbsolutePath",
     {{"library.json", R"({"module": "T", "include": ["/proc/self/mem"]})"}},
     {"@/library.json: include[0]: \"/proc/self/mem\" is an absolute path"}},
    {"PngFramesLeaveTheFolder",
     {{"library.json", R"({"module": "T", "symbols": {"a": {"look": {"pngFrames": "../secret.png"}}}})"}},
     {"@/library.json: symbol \"a\": look.pngFrames: \"../secret.png\" leads out of the library's folder"}},
    // The root's references into a file that does not parse would only repeat its one error.
    {"BrokenIncludeGivesOneLine",
     {{"library.json",
       R"({"module": "T", "include": "a.json", "symbols": {"y": {"children": [["k", "x"]]}}})"},
      {"a.json", R"({"symbols": {"x": {}})"}},
     {"@/a.json: bad JSON"}},
};

// Writes the case's files into the folder `dir`.
void writeFiles(const IncludeCase& c, const fs::path& dir) {
    for (const auto& [name, text] : c.files) {
        // An output stream creates no folders, so "sub/a.json" needs "sub" first. For a name
        // without a subfolder this is `dir` itself, and a folder that exists is no error.
        fs::create_directories((dir / name).parent_path());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the library is loaded.
        std::ofstream(dir / name) << text;
    }
}

// Works on its own copy of `s`. `from` must not be empty, since an empty text is found at every
// position and the loop would not end.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a folder whose own path holds an `@` is not
    // expanded again.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

class IncludedLibrary : public testing::TestWithParam<IncludeCase> {};

TEST_P(IncludedLibrary, GivesOneLineNamingTheFileAtFault) {
    const cwtest::ScratchFolder scratch("library_" + std::string(GetParam().name));
    const fs::path& dir = scratch.path();
    writeFiles(GetParam(), dir);
    std::vector<std::string> parts;
    // The folder is known only at run time. It is put in with forward slashes, the same form in
    // which the root's path is handed to the loader below.
    for (const auto& p : GetParam().parts)
        parts.push_back(replaceAll(p, "@", dir.generic_string()));
    // A second error fails the case even if the first one matches, which is what
    // BrokenIncludeGivesOneLine relies on.
    expectOneError(rt::loadLibrary((dir / GetParam().files[0].first).generic_string()), parts);
}

INSTANTIATE_TEST_SUITE_P(Cases, IncludedLibrary, testing::ValuesIn(kIncludeCases),
                         [](const testing::TestParamInfo<IncludeCase>& info) {
                             // The case's name becomes part of the test's name, so it must be
                             // unique in the table and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

} // namespace
