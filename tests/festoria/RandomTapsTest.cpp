// Random taps and moves over each party scene below the head-up strip: whatever state a scene reaches
// (a copy carried, a zone parked, a wish half served), nothing it names is missing and nothing breaks.

#include "PartyFixture.hpp"

#include "runtime/Stage.hpp"

#include <random>

namespace cwtest {
namespace {

struct Visit {
    int scene;
    bool again; // the return visit of the living room or the bedroom
};

class RandomTaps : public PartyFixture, public ::testing::WithParamInterface<Visit> {};

TEST_P(RandomTaps, AThousandPointerEventsReportNothing) {
    startScene(GetParam().scene, 300, 500, 20);
    if (GetParam().again) {
        (GetParam().scene == 3 ? flag("AGAIN_IN_BEDROOM") : flag("AGAIN_IN_STEP1")) = true;
        doc().startLevel();
        ticks(1);
    }
    std::mt19937 rng(static_cast<unsigned>(GetParam().scene * 2 + GetParam().again));
    std::uniform_real_distribution<double> x(0, 800), y(60, 480);
    std::uniform_int_distribution<int> kind(0, 2), gap(0, 8);
    auto& stage = rt::Stage::current();
    for (int i = 0; i < 1000; ++i) {
        const double px = x(rng), py = y(rng);
        if (kind(rng) < 2) {
            stage.pointerDown(px, py);
            stage.pointerUp(px, py);
        } else {
            stage.pointerMove(px, py);
        }
        ticks(1 + gap(rng));
    }
    ticks(300 * 25); // the clock runs out, or the scene has ended or handed over
}

INSTANTIATE_TEST_SUITE_P(Scenes, RandomTaps,
                         ::testing::Values(Visit{1, false}, Visit{11, false}, Visit{1, true}, Visit{2, false},
                                           Visit{22, false}, Visit{3, true}, Visit{4, false}, Visit{5, false},
                                           Visit{6, false}),
                         [](const auto& info) {
                             return "scene" + std::to_string(info.param.scene) +
                                    (info.param.again ? "again" : "");
                         });

} // namespace
} // namespace cwtest
