// Random taps and moves all over each level, in every state its chain reaches on its own: nothing the
// player can do reaches a name the art lacks, and the level plays on (the fixture fails on any report).

#include "CradleweeFixture.hpp"

#include "runtime/Random.hpp"
#include "runtime/Stage.hpp"

namespace cwtest {
namespace {

class CradleweeRandomPlay : public CradleweeFixture, public ::testing::WithParamInterface<int> {};

TEST_P(CradleweeRandomPlay, TapsAnywhereReachNothingMissing) {
    startLevel(GetParam());
    rt::Random random;
    random.seed(1234u + static_cast<unsigned>(GetParam()));
    auto& stage = rt::Stage::current();
    for (int frame = 0; frame < 3000 && doc().container; ++frame) {
        const double x = random.nextInt(800), y = random.nextInt(480);
        switch (random.nextInt(4)) {
        case 0:
            stage.pointerDown(x, y);
            stage.pointerUp(x, y);
            break;
        case 1:
            stage.pointerMove(x, y);
            break;
        default:
            break;
        }
        ticks(1);
    }
    SUCCEED();
}

INSTANTIATE_TEST_SUITE_P(Levels, CradleweeRandomPlay, ::testing::Values(1, 2, 3, 4),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace cwtest
