// The next count of a text that counts: clocks and scores stepped on as they last moved.

#include "render/CountingText.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(CountingText, StepsOnAsItLastMoved) {
    struct Case {
        const char* before;
        const char* now;
        std::optional<std::string> next;
    };
    const Case cases[] = {
        {"04:45", "04:44", "04:43"},      // a clock counting down
        {"05:01", "05:00", "04:59"},      // across a minute
        {"0:58", "0:59", "1:00"},         // up, minutes not padded
        {"1800", "1900", "2000"},         // a score by its last step
        {"100", "99", "98"},              // fewer digits: no zeros added
        {"007", "008", "009"},            // padded with zeros: kept padded
        {"00:01", "00:00", std::nullopt}, // nothing below zero
        {"1900", "1900", std::nullopt},   // did not move
        {"", "1900", std::nullopt},       // the first text shown
        {"04:44", "1900", std::nullopt},  // not one form
        {"Home", "Next", std::nullopt},   // not counts
        {"04:60", "04:59", std::nullopt}, // not a clock
        {"1 point", "2 points", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::nextCount(c.before, c.now), c.next) << c.before << " -> " << c.now;
}

} // namespace
