// The servers of an open wish as read from a level's rows, on the game's own frames: Cradlewee level 1
// carries Nuvi to the sofa through a pick of her own clip while the lollypop's pick stays open beside it;
// the lollypop lifts a copy that another drop sets down, so it serves no carry of Nuvi. Playnook level 4
// lifts the bib through its pick switch by copy name, which no row names: both readings find it.

#include "FingerRules.hpp"
#include "Planted.hpp"
#include "PlayedScreens.hpp"
#include "WishPictures.hpp"

#include "app/autoplay/LevelView.hpp"
#include "episode/kit/LevelKit.hpp"
#include "runtime/DisplayObject.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace cwtest {
namespace {

TEST(WishServers, APickLiftingAnotherCopyServesNoCarryOfTheHeroine) {
    std::map<std::string, std::set<std::string>> servers; // by wish, every frame it stood open
    PlayWatch watch;
    watch.frame = [&](const PlayedFrame&) {
        const auto view = app::autoplay::LevelView::running();
        if (!view) return;
        for (const OpenWish& w : openWishesOf(view.kit()))
            if (w.wish == "baby2" || w.wish == "baby4")
                for (const rt::DisplayObject* s : w.servers)
                    servers[w.wish].insert(s->name);
    };
    ASSERT_TRUE(playWatched(oneLevel("Cradlewee", 1), 1, watch).finished);
    ASSERT_EQ(servers.size(), 2u) << "the two carries of Nuvi to the sofa were never open";
    for (const auto& [wish, names] : servers) {
        EXPECT_EQ(names.count("lollypop"), 0u)
            << wish << ": the lollypop's pick read as serving Nuvi's carry";
        EXPECT_EQ(names.count(wish == "baby2" ? "baby3" : "baby2"), 1u)
            << wish << ": Nuvi's own pick not read";
    }
}

TEST(WishServers, APickSwitchLiftingByCopyNameServesTheDropOfThatCopy) {
    int open = 0;
    std::set<std::string> servers, wanted; // while the bib is asked for and nothing is carried
    PlayWatch watch;
    watch.frame = [&](const PlayedFrame&) {
        const auto view = app::autoplay::LevelView::running();
        if (!view || view.kit().dragObject()) return;
        for (const OpenWish& w : openWishesOf(view.kit()))
            if (w.wish == "h_bib") {
                ++open;
                for (const rt::DisplayObject* s : w.servers)
                    servers.insert(s->name);
                if (const Wanted now = wantedNow(view.kit()))
                    for (const Serving& z : *now)
                        wanted.insert(z.name);
            }
    };
    ASSERT_TRUE(playWatched(oneLevel("Playnook", 4), 1, watch).finished);
    ASSERT_GT(open, 0) << "the bib was never asked for";
    EXPECT_EQ(servers.count("bib"), 1u) << "the bib's pick not read as serving its wish";
    EXPECT_EQ(wanted.count("bib"), 1u) << "the bib not read as serving what the finger shows";
}

} // namespace
} // namespace cwtest
