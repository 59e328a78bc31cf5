// Random taps, presses and strokes over each level, below the head-up strip: whatever state a level
// reaches, nothing it names is missing and nothing breaks.

#include "LevelFixture.hpp"

#include "runtime/Random.hpp"
#include "runtime/Stage.hpp"

#include <random>

namespace cwtest {
namespace {

class RandomPlay : public LevelFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RandomPlay, AThousandPointerEventsReportNothing) {
    startLevel(GetParam(), 7);
    std::mt19937 rng(static_cast<unsigned>(GetParam()));
    std::uniform_real_distribution<double> x(0, 800), y(56, 480);
    std::uniform_int_distribution<int> kind(0, 3), gap(0, 6);
    auto& stage = rt::Stage::current();
    for (int i = 0; i < 1000; ++i) {
        const double px = x(rng), py = y(rng);
        switch (kind(rng)) {
        case 0:
        case 1:
            stage.pointerDown(px, py);
            stage.pointerUp(px, py);
            break;
        case 2:
            stage.pointerMove(px, py);
            break;
        default:
            for (int k = 0; k < 4; ++k)
                stage.pointerMove(px + k * 6, py);
            break;
        }
        ticks(1 + gap(rng));
    }
    ticks(240 * 25); // the clock runs out (or the level ended): the lost screen hands back to the host
    EXPECT_FALSE(host->episode && doc().container) << "a level still runs after its clock";
}

INSTANTIATE_TEST_SUITE_P(FourLevels, RandomPlay, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

} // namespace
} // namespace cwtest
