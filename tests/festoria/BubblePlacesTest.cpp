// Where the bubbles open: each stands clear of a thing the child needs to see while it is open (the
// remote asked for next, the door Mother is carried to, the balloon on the party wall), played by the
// scenes' walkthroughs to the moment the bubble shows its wish.

#include "PartyFixture.hpp"

namespace cwtest {
namespace {

struct Place {
    const char* name;
    int scene;
    const char *walkthrough, *bubble, *wish, *clearOf;
};

void PrintTo(const Place& p, std::ostream* out) {
    *out << p.name;
}

class BubblePlaces : public PartyFixture, public ::testing::WithParamInterface<Place> {};

TEST_P(BubblePlaces, TheOpenBubbleCoversNotTheThingBesideIt) {
    const Place& p = GetParam();
    startScene(p.scene);
    ASSERT_TRUE(walk(p.walkthrough, [&] { return asks(p.bubble, p.wish); }));
    const rt::Rect bubble = object(p.bubble)->getBounds(nullptr);
    const rt::Rect thing = object(p.clearOf)->getBounds(nullptr);
    EXPECT_FALSE(bubble.intersects(thing))
        << p.bubble << " at " << bubble.x << "," << bubble.y << " " << bubble.width << "x" << bubble.height
        << " over " << p.clearOf << " at " << thing.x << "," << thing.y;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, BubblePlaces,
    ::testing::Values(Place{"TheCarClearOfTheRemote", 1, "livingroom1", "bubbleH", "fr_car", "remote"},
                      Place{"MotherClearOfHerDoor", 2, "bedroom1", "bubbleMom", "fr_wannaGo", "doorMcsrj1"},
                      Place{"NuvisJuiceClearOfTheBalloon", 6, "party", "bubbleH", "fr_nuviJuice",
                            "balloon2"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace cwtest
