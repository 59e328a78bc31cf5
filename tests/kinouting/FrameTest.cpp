// The frame all four levels share, seen on level 1: the clock that shows a fixed time, the bubble delay
// and the 61st frame of waiting, the pause button's refusals and the popup's buttons.

#include "OutingFixture.hpp"

namespace kotest {
namespace {

class Frame : public OutingFixture {};

TEST_F(Frame, Placeholder) {
    startLevel(1);
    tick(100);
    EXPECT_EQ(kit().levelTime, 180);
}

} // namespace
} // namespace kotest
