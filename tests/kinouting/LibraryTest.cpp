// The stand-in library against the clip scripts: every scripted symbol exists and is long enough for
// its last acting frame (an action past a clip's end would never run). The names and labels the levels
// use are checked by the plays themselves: the runtime reports any that the library lacks.

#include "OutingClipTables.hpp"
#include "OutingFixture.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/library/Symbol.hpp"

namespace kotest {
namespace {

class Library : public OutingFixture {};

TEST_F(Library, EveryScriptedClipIsLongEnoughForItsLastAction) {
    int scripts = 0;
    for (const auto* table : {&cw::kinouting::level1Clips(), &cw::kinouting::level2Clips(),
                              &cw::kinouting::level3Clips(), &cw::kinouting::level4Clips()})
        for (const cw::ClipRow& script : *table) {
            ++scripts;
            const rt::Symbol* symbol = rt::ClassSpace::shared().findSymbol(script.symbol);
            ASSERT_TRUE(symbol) << script.symbol;
            ASSERT_FALSE(script.frames.empty()) << script.symbol;
            EXPECT_GE(std::max(1, symbol->frames), script.frames.rbegin()->first) << script.symbol;
        }
    EXPECT_GT(scripts, 80);
}

} // namespace
} // namespace kotest
