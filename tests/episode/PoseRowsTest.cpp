// Pose clips as rows: which frames a pose row names (labels, numbers, spans), which row wins a frame
// named twice, and where the clip rests.

#include "episode/clip/PoseRows.hpp"
#include "runtime/library/Symbol.hpp"

#include <gtest/gtest.h>

namespace cw {
namespace {

using namespace clip;

TEST(PoseRows, FramesByLabelNumberAndSpan) {
    rt::Symbol art;
    art.labels = {{"normal", 1}, {"laugh", 4}};
    const struct {
        const char* where;
        const rt::Symbol* art;
        std::vector<int> frames;
    } cases[] = {
        {"laugh", &art, {4}}, {"7", &art, {7}},       {"5-8", nullptr, {5, 6, 7, 8}},
        {"cry", &art, {}},    {"laugh", nullptr, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(poseFrames(c.art, c.where), c.frames) << c.where;
}

TEST(PoseRows, LaterRowTakesTheFrameAndOnlyRestingFramesStop) {
    rt::Symbol art;
    art.labels = {{"normal", 1}, {"laugh", 3}};
    const ClipRow row = poseClip("pose", {{{"normal", "2-4"}, {1, 2}, true}, {{"laugh"}, {1}}}, &art);
    std::map<int, size_t> stepsByFrame;
    for (const auto& [frame, steps] : row.frames)
        stepsByFrame[frame] = steps.size();
    // Resting frames stop the clip and the sounds; the later "laugh" row only stops sounds on frame 3.
    EXPECT_EQ(stepsByFrame, (std::map<int, size_t>{{1, 2}, {2, 2}, {3, 1}, {4, 2}}));
    EXPECT_EQ(row.symbol, "pose");
    EXPECT_EQ(allBut({5, 6, 7}, 6), (std::vector<int>{5, 7}));
}

} // namespace
} // namespace cw
