// A listed game without a drawn thumbnail gets a plain stand-in in the menu, which loads it like the
// drawn ones and moves none of them.

#include "HostFixture.hpp"

#include "shell/MenuStandIns.hpp"

#include <map>

namespace {

TEST(MenuStandIns, ShownNameSetsWordsAndNumbersApart) {
    const std::map<std::string, std::string> cases = {{"Kinfold", "Kinfold"},
                                                      {"CradleweeBaby2", "Cradlewee Baby 2"},
                                                      {"Cradlewee1", "Cradlewee 1"},
                                                      {"NewNook", "New Nook"}};
    for (const auto& [code, words] : cases)
        EXPECT_EQ(shell::shownName(code), words) << code;
}

class MenuStandIn : public HostFixture {
protected:
    rt::DisplayObjectContainer& menu() { return *host->find("btn_Games")->asContainer(); }
    std::map<std::string, rt::Rect> drawnThumbnails() {
        std::map<std::string, rt::Rect> bounds;
        for (const auto& game : shell::SWCClass::gamelist)
            if (auto* thumb = menu().getChildByName(game); thumb && !shell::isStandInThumbnail(*thumb))
                bounds[game] = thumb->getBounds(nullptr);
        return bounds;
    }
};

TEST_F(MenuStandIn, EveryDrawnThumbnailNeedsNone) {
    start();
    const int children = menu().numChildren();
    shell::addStandInThumbnails(menu(), shell::SWCClass::gamelist);
    EXPECT_EQ(menu().numChildren(), children);
}

// With Cradlewee1's drawn thumbnail gone, its stand-in lies on the stage clear of the others, says its
// name, and a tap on it loads Cradlewee1's module.
TEST_F(MenuStandIn, LoadsItsGameAndLeavesTheDrawnOnesAlone) {
    start();
    passSplash();
    menu().removeChild(menu().getChildByName("Cradlewee1"));
    const auto before = drawnThumbnails();
    shell::addStandInThumbnails(menu(), shell::SWCClass::gamelist);
    ASSERT_EQ(drawnThumbnails().size(), before.size());

    auto* standIn = menu().getChildByName("Cradlewee1");
    ASSERT_TRUE(standIn && shell::isStandInThumbnail(*standIn));
    EXPECT_EQ(standIn->asContainer()->tf("caption").text, "Cradlewee 1");
    const rt::Rect at = standIn->getBounds(nullptr);
    EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x + at.width <= 800 && at.y + at.height <= 480);
    for (const auto& [game, bounds] : before) {
        EXPECT_EQ(menu().getChildByName(game)->getBounds(nullptr), bounds) << game << " moved";
        EXPECT_FALSE(bounds.intersects(at)) << "the stand-in covers " << game;
    }
    for (const auto& game : shell::SWCClass::gamelist) {
        auto* other = menu().getChildByName(game);
        if (other && other != standIn && shell::isStandInThumbnail(*other)) {
            EXPECT_FALSE(other->getBounds(nullptr).intersects(at))
                << "the stand-in covers the stand-in of " << game;
        }
    }

    tap("btn_Games.Cradlewee1");
    ticks(1);
    EXPECT_EQ(host->GameState, "play");
    EXPECT_EQ(host->loaderClass, "Cradlewee1");
}

} // namespace
