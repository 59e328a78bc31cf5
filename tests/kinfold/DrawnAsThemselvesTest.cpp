// The one a wish names is drawn as itself: when a bubble asks for the brother, he is drawn with his own
// face first, whatever mood or pose he is in at that moment (crying in a dirty nappy, sleepy on the floor).

#include "KinfoldFixture.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/library/Symbol.hpp"

namespace kftest {
namespace {

struct NamedCase {
    const char* name;
    int level;
    const char* asker;
    const char* wish;
    const char* drawn; // the instance the wish names
};

void PrintTo(const NamedCase& c, std::ostream* out) {
    *out << c.name;
}

class DrawnAsThemselves : public KinfoldFixture, public ::testing::WithParamInterface<NamedCase> {};

TEST_P(DrawnAsThemselves, TheBrotherAskedForShowsHisOwnFace) {
    const NamedCase& c = GetParam();
    startLevel(c.level);
    ASSERT_TRUE(walk("level" + std::to_string(c.level), [&] { return kit().wants(asker(c.asker), c.wish); }))
        << state();
    const rt::Look* look = clipOf(c.drawn).look();
    ASSERT_TRUE(look);
    EXPECT_EQ(look->emoji.rfind("👶", 0), 0u) << c.drawn << " is drawn " << look->emoji;
}

INSTANTIATE_TEST_SUITE_P(Kinfold, DrawnAsThemselves,
                         ::testing::Values(NamedCase{"DirtyNappyToTheTable", 1, "M", "giveRufo", "rufo"},
                                           NamedCase{"SleepyToHisCrib", 4, "H", "wantRufo", "rufo1"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kftest
