// Random taps over each level while it plays on by itself, on random points and on its own instances
// (so that copies are picked, dropped wrongly and rightly): whatever is tapped when, nothing the runtime
// reports (a missing name or label, a bad go-to) and no fault.

#include "OutingFixture.hpp"

#include <random>

namespace kotest {
namespace {

class RandomTaps : public OutingFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RandomTaps, LeaveNoProblemBehind) {
    std::mt19937 chance(static_cast<unsigned>(GetParam()) * 7919u);
    std::uniform_real_distribution<double> x(0, 800), y(46, 480); // below the HUD: no pause screen
    std::uniform_int_distribution<int> wait(0, 6);
    startLevel(GetParam());
    for (int i = 0; i < 1500 && running(); ++i) {
        const int n = running()->numChildren();
        auto* object = running()->getChildAt(std::uniform_int_distribution<int>(0, n - 1)(chance));
        const rt::Rect b = object->getBounds(nullptr);
        const bool onStage =
            b.width > 0 && b.x + b.width > 0 && b.x < 800 && b.y + b.height > 46 && b.y < 480;
        if (chance() % 2 && onStage)
            tapAt(b.center().x, b.center().y);
        else
            tapAt(x(chance), y(chance));
        tick(wait(chance));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomTaps, ::testing::Values(1, 2, 3, 4),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace kotest
