// checkNames: which child paths and labels that code uses a symbol lacks.

#include "LibraryTestSupport.hpp"

namespace {

// crib > crib1 > rufo > innerRufo on frame 1; on frame 2 a rocking clip and a text field.
const char* kCrib = R"({"module": "T", "symbols": {
    "crib": {"frames": 2, "labels": ["still", "rocking"], "children": [
        ["crib1", "cribA", 0, 0, {"at": 1}],
        ["crib1", "cribRock", 0, 0, {"at": 2}],
        {"name": "caption", "text": "zz", "at": 2}]},
    "cribA": {"children": [["rufo", "rufoHolder"]]},
    "cribRock": {"children": [["rocker", "rufoPose"]]},
    "rufoHolder": {"children": [["innerRufo", "rufoPose"]]},
    "rufoPose": {"labels": ["normal", "laugh"]}}})";

TEST(CheckNames, ReportsEachMissingPathAndLabel) {
    auto r = rt::loadLibraryFromString(kCrib, "lib.json");
    ASSERT_TRUE(r.ok()) << joinLines(r.errors);
    const rt::Library& lib = *r.library;

    // Each step may be any child of that name on any frame, whichever symbol it instantiates.
    EXPECT_EQ(rt::checkNames(lib, "crib", {"crib1", "crib1.rufo.innerRufo", "crib1.rocker", "caption"},
                             {"still", "rocking"}),
              std::vector<std::string>{});
    EXPECT_EQ(
        rt::checkNames(lib, "crib", {"crib1.rufo.inner", "crib2", "caption.x", "crib1..rufo"}, {"rock"}),
        (std::vector<std::string>{
            "lib.json: symbol \"crib\": no child \"crib1.rufo.inner\": \"crib1.rufo\" has no child \"inner\"",
            "lib.json: symbol \"crib\": no child \"crib2\" (did you mean \"crib1\"?)",
            "lib.json: symbol \"crib\": no child \"caption.x\": \"caption\" has no child \"x\"",
            "lib.json: symbol \"crib\": no child \"crib1..rufo\": \"crib1\" has no child \"\"",
            "lib.json: symbol \"crib\": no label \"rock\"",
        }));
    EXPECT_EQ(rt::checkNames(lib, "cradle", {"a"}, {}),
              std::vector<std::string>{"lib.json: symbol \"cradle\": no such symbol"});
}

} // namespace
