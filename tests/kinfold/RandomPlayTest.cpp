// Random pointer events over each level: presses, releases and moves anywhere on the stage, frames
// between them (a pause is resumed at once). Whatever the player does, the level reports no missing name
// or label, never fails, and its score only grows in steps of 100.

#include "KinfoldFixture.hpp"

#include "runtime/Stage.hpp"

#include <random>

namespace kftest {
namespace {

class RandomPlay : public KinfoldFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RandomPlay, NoPointerEventsBreakTheLevel) {
    const int level = GetParam();
    for (int draw = 0; draw < 2; ++draw) {
        startLevel(level, seedDrawing(draw));
        std::mt19937 random(static_cast<unsigned>(level * 10 + draw));
        std::uniform_real_distribution<double> x(0, 800), y(0, 480);
        std::uniform_int_distribution<int> pause(0, 8);
        auto& stage = rt::Stage::current();
        // Taps twice as often as lone presses or releases; moves the rest of the time.
        const std::function<void(double, double)> gestures[] = {
            [&](double px, double py) {
                stage.pointerDown(px, py);
                stage.pointerUp(px, py);
            },
            [&](double px, double py) { stage.pointerDown(px, py); },
            [&](double px, double py) { stage.pointerUp(px, py); },
            [&](double px, double py) { stage.pointerMove(px, py); },
        };
        std::discrete_distribution<int> gesture({2, 1, 1, 2});
        int events = 0;
        for (; events < 3000; ++events) {
            if (!host->episode || !doc().container) break;
            if (statics().Paused) doc().unpauseGame(); // a tap on the pause button
            const double px = x(random), py = y(random);
            gestures[gesture(random)](px, py);
            ticks(pause(random));
            if (host->episode && doc().container && doc().container->step) {
                EXPECT_EQ(kit().gameScore() % 100, 0);
            }
        }
        EXPECT_GT(events, 10) << "level " << level << ", draw " << draw;
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinfold, RandomPlay, ::testing::Values(1, 2, 3, 4),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace kftest
