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

// A figure is drawn as itself in every pose: its own face first, then what it does or feels (Rufo
// pointing is 👶👉, not a pointing hand; Nuvi on the phone is 👧📞, not a receiver).
TEST_F(Library, EveryFigureShowsItsOwnFaceInEveryPose) {
    const std::pair<const char*, const char*> figures[] = {
        {"L1_rufo", "👶"},  {"L1_nuvi", "👧"}, {"L1_nuvi1", "👧"}, {"L2_nuvi1", "👧"}, {"L2_nuvi2", "👧"},
        {"L2_rufo2", "👶"}, {"L3_nuvi", "👧"}, {"L3_rufo", "👶"},  {"L4_nuvi", "👧"},  {"L4_innerRufo", "👶"}};
    for (const auto& [name, face] : figures) {
        const rt::Symbol* symbol = rt::ClassSpace::shared().findSymbol(name);
        ASSERT_TRUE(symbol) << name;
        EXPECT_EQ(symbol->look.emoji, face) << name;
        for (const rt::FrameLook& pose : symbol->frameLooks) {
            if (!pose.look.emoji.empty()) {
                EXPECT_EQ(pose.look.emoji.rfind(face, 0), 0u) << name << " drawn " << pose.look.emoji;
            }
        }
    }
}

} // namespace
} // namespace kotest
