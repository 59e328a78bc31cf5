// The system cursor over each party scene: the hand cursor stands in for it while a scene plays, except
// at the party, and it comes back when the clock ends the scene.

#include "PartyFixture.hpp"
#include "tests/kit/PartsForTests.hpp"

#include "episode/kit/LevelKit.hpp"

#include "runtime/Stage.hpp"
#include "runtime/services/Services.hpp"

namespace cwtest {
namespace {

class SystemCursor : public PartyFixture, public ::testing::WithParamInterface<int> {
protected:
    bool cursorShown() const { return rt::services().cursor->shown(); }
};

TEST_P(SystemCursor, HiddenWhileTheSceneFollowsThePointerShownAtItsEnd) {
    const int scene = GetParam();
    startScene(scene, 300, 500, 20);
    rt::Stage::current().pointerMove(400, 240);
    ticks(2);
    EXPECT_EQ(cursorShown(), scene == 6);
    scoreboardOf(dynamic_cast<cw::LevelKit&>(level())).setSeconds(1);
    ASSERT_TRUE(waitFor([&] { return levelClass().empty(); }, 100)) << "the clock never ended the scene";
    EXPECT_TRUE(cursorShown());
}

INSTANTIATE_TEST_SUITE_P(Scenes, SystemCursor, ::testing::Values(1, 11, 2, 22, 3, 4, 5, 6),
                         [](const auto& info) { return "scene" + std::to_string(info.param); });

} // namespace
} // namespace cwtest
