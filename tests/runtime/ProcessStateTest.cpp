// The process-wide pieces: the clock's stamps, the seedable chance, problem reports, bitmap drawing.

#include "RuntimeFixture.hpp"

#include "runtime/Bitmap.hpp"
#include "runtime/Clock.hpp"
#include "runtime/Random.hpp"

namespace rt::test {
namespace {

using ProcessState = RuntimeTest;

TEST_F(ProcessState, ClockStamps) {
    Clock& clock = Clock::shared();
    EXPECT_EQ(clock.nowMs(), 0);
    ticks(3);
    // In virtual mode time comes from ticks alone, 40 ms each: 3 ticks give 120.
    EXPECT_EQ(clock.nowMs(), 120);
    EXPECT_EQ(stage().tickCount(), 3u);
    clock.setMode(Clock::Mode::Real);
    EXPECT_EQ(clock.nowMs(), 120); // the stamp goes on from where it stood
    ticks(1);
    // Real time depends on the machine, so only a lower bound can be checked.
    EXPECT_GE(clock.nowMs(), 120);
    // The clock is shared by the whole process, so the mode is put back for later tests.
    clock.setMode(Clock::Mode::Virtual);
}

TEST_F(ProcessState, RandomIsSeedable) {
    Random& random = Random::shared();
    random.seed(7);
    std::vector<double> first;
    for (int i = 0; i < 5; ++i)
        first.push_back(random.next());
    // Seeding again with the same number must replay the very same values, hence the exact
    // comparison.
    random.seed(7);
    for (double v : first)
        EXPECT_EQ(random.next(), v);
    for (int i = 0; i < 1000; ++i) {
        const double v = random.next();
        ASSERT_TRUE(v >= 0 && v < 1) << v;
        const int k = random.nextInt(3);
        ASSERT_TRUE(k >= 0 && k < 3) << k;
    }
    // An empty range gives 0.
    EXPECT_EQ(random.nextInt(0), 0);
}

TEST_F(ProcessState, ReportsGoToStandardErrorWithoutAHandler) {
    // Returns the fixture's handler, which would otherwise take the report; it is kept here and
    // put back at the end.
    auto mine = setProblemHandler(nullptr);
    // Only the rise is compared, so earlier reports do not matter.
    const int before = problemCount();
    ::testing::internal::CaptureStderr();
    reportProblem("stage.level: no child named 'x'");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "cradlewee: stage.level: no child named 'x'\n");
    EXPECT_EQ(problemCount(), before + 1);
    setProblemHandler(mine);
}

TEST_F(ProcessState, BitmapDrawUsesTheInstalledPainter) {
    BitmapData data(4, 2, false, 0x00112233);
    EXPECT_EQ(data.pixels().size(), 8u);
    EXPECT_EQ(data.pixels()[0], 0xFF112233u); // opaque data gets full alpha
    auto shown = std::make_shared<Bitmap>(std::make_shared<BitmapData>(30, 20));
    EXPECT_EQ(shown->getBounds(), (Rect{0, 0, 30, 20}));
    data.draw(*shown); // no painter: nothing happens
    const DisplayObject* painted = nullptr;
    // The painter is shared by all bitmaps and captures a local by reference, so it has to be
    // cleared before the test ends. Writing pixel 0 shows that it receives the data drawn into,
    // not a copy.
    BitmapData::setPainter([&](const DisplayObject& o, BitmapData& into) {
        painted = &o;
        into.pixels()[0] = 0;
    });
    data.draw(*shown);
    BitmapData::setPainter(nullptr);
    EXPECT_EQ(painted, shown.get());
    EXPECT_EQ(data.pixels()[0], 0u);
}

} // namespace
} // namespace rt::test
