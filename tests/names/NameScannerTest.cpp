// The scanner finds the literal names of each call and row form, and passes over what it cannot see.

#include "tests/names/NameScanner.hpp"

#include <gtest/gtest.h>

namespace cw::names {
namespace {

// One snippet and what scanNames should report for it. The names stand in source order, not in the
// order of the scanner's pattern tables, because scanNames sorts its finds by offset before it
// returns them.
struct Case {
    const char* what;
    const char* source;
    std::vector<std::pair<NameKind, std::string>> names; // in order of appearance
};

constexpr auto I = NameKind::Instance;
constexpr auto L = NameKind::Label;

// The empty results come about in different ways. In `"hint" + n` the argument does not end in a
// quote, "{}" holds a brace, and `.wish = "want" + n` has a plus after its literal.
// `s.find("hitW") == 0` is dropped for the comparison, `s.find("x", 2)` for its second argument,
// and haschild for want of a word boundary before child. `go("alone")` yields nothing because go
// needs two arguments, while `to("tv", 3)` still yields tv, as 3 is no literal.
const std::vector<Case> cases = {
    {"lookups and go-tos",
     R"(mc("a.b")->gotoAndStop("end"); tf( "t" ); x->hasLabel("canAct");)",
     {{I, "a.b"}, {L, "end"}, {I, "t"}, {L, "canAct"}}},
    {"screen steps",
     R"(toLabel("baby1", "laugh"), toFrame("star", 2), hide("btn"))",
     {{I, "baby1"}, {L, "laugh"}, {I, "star"}, {I, "btn"}}},
    {"kit rows",
     R"(DropRule r{.copy = "Dbottle", .asker = "H", .wish = "bottle", .target = "zone.hit", .then = [this] { mc("k"); }};
                    TapRule{.name = "bell", .asker = "H", .wish = "ring"}; addHappyCase({"nuvi", exact("clap"), [] {}});)",
     {{I, "Dbottle"},
      {L, "bottle"},
      {I, "zone.hit"},
      {I, "k"},
      {I, "bell"},
      {L, "ring"},
      {I, "nuvi"},
      {L, "clap"}}},
    {"row fields",
     R"(AskerRow{.bubble = "bubbleH", .clip = "nuvi"}; c.winLabel = "endLaugh";
                       c.zones = {"z1", "z2"}; c.suffix = "H";)",
     {{I, "bubbleH"}, {I, "nuvi"}, {L, "endLaugh"}, {I, "z1"}, {I, "z2"}}},
    {"level shorthands",
     R"(go("nuvi", "laugh"); to("tv", 3); goFrame("lamp", 2); zone("hitW1", true);
                           setCurrent("H", "nuvi2"); carries("Dbottle"); go("alone");)",
     {{I, "nuvi"}, {L, "laugh"}, {I, "tv"}, {I, "lamp"}, {I, "hitW1"}, {I, "nuvi2"}, {I, "Dbottle"}}},
    {"run-time names are not seen",
     R"(mc("hint" + n); mc(name); gotoAndStop(fmt("f{}", i)); mc("{}"); DropRule{.wish = "want" + n};)",
     {}},
    {"comments are not code",
     "// mc(\"gone\")\n/* gotoAndStop(\"x\") */ mc(\"kept\") // \"a\"",
     {{I, "kept"}}},
    {"string searches are not lookups",
     R"(s.rfind("a"); label.find_first_of("b"); haschild("c"); s.find("hitW") == 0; s.find("x", 2);)",
     {}},
    {"a clip's own jump names a label",
     R"(playFrom("fr_loop"), playFrom("star", 2))",
     {{L, "fr_loop"}, {I, "star"}}},
};

// Only kind and name are compared here; line numbers have their own test below.
TEST(NameScannerTest, FindsTheLiteralNamesOfEachForm) {
    for (const Case& c : cases) {
        std::vector<std::pair<NameKind, std::string>> got;
        for (const UsedName& u : scanNames(c.source))
            got.emplace_back(u.kind, u.name);
        // The description goes into the message, since all the cases share this one assertion.
        EXPECT_EQ(got, c.names) << c.what;
    }
}

TEST(NameScannerTest, CountsLinesPastCommentsAndStrings) {
    const auto names = scanNames("/* one\ntwo */\nx = \"//\";\n\n  mc(\"deep\");\n");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].line, 5);
}

} // namespace
} // namespace cw::names
