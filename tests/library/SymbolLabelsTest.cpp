// A symbol's labels by frame: the label a clip shows at each frame, read through the frame index the
// loader makes and, for a symbol built in code without one, from the labels themselves; both agree.

#include "runtime/library/Symbol.hpp"

#include <gtest/gtest.h>

namespace {

// Frames 1..9; "a" and "b" share frame 4 (the first by name wins), nothing labels frame 1.
rt::Symbol labelled() {
    rt::Symbol s;
    s.frames = 9;
    s.labels = {{"start", 2}, {"b", 4}, {"a", 4}, {"late", 8}};
    return s;
}

struct LabelCase {
    int frame;
    const char* atOrBefore; // null: none
    const char* on;
};

const LabelCase kCases[] = {
    {1, nullptr, nullptr}, {2, "start", "start"}, {3, "start", nullptr}, {4, "a", "a"},
    {7, "a", nullptr},     {8, "late", "late"},   {9, "late", nullptr},  {0, nullptr, nullptr},
};

std::string text(const std::string* s) {
    return s ? *s : "(none)";
}
std::string text(const char* s) {
    return s ? s : "(none)";
}

TEST(SymbolLabels, IndexedAndUnindexedGiveTheLabelOfEachFrame) {
    const rt::Symbol plain = labelled();
    const rt::Symbol indexed = [] {
        rt::Symbol s = labelled();
        s.indexLabels();
        return s;
    }();
    ASSERT_EQ(indexed.labelsByFrame.size(), 4u);
    for (const rt::Symbol* s : {&plain, &indexed}) {
        for (const LabelCase& c : kCases) {
            SCOPED_TRACE("frame " + std::to_string(c.frame) + (s == &plain ? " unindexed" : " indexed"));
            EXPECT_EQ(text(s->labelAtOrBefore(c.frame)), text(c.atOrBefore));
            EXPECT_EQ(text(s->labelOn(c.frame)), text(c.on));
        }
    }
}

// Labels changed after indexing (a different count) are read from the labels, not the stale index.
TEST(SymbolLabels, AStaleIndexIsNotRead) {
    rt::Symbol s = labelled();
    s.indexLabels();
    s.labels["end"] = 9;
    EXPECT_EQ(text(s.labelAtOrBefore(9)), "end");
    EXPECT_EQ(text(s.labelOn(9)), "end");
}

} // namespace
