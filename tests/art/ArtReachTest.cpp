// The level art contract lists every name the kit reaches in a level's art: each episode played by its
// walkthroughs, every name the kit looks up in the running level's art (its fixed names, the names of the
// level's rows and constants) is one of the level's contract as the kit states it at that moment, so a
// kind of name the contract leaves out fails here; and no level's art breaks its contract.

#include "PlayedScreens.hpp"

#include "episode/kit/ArtContract.hpp"
#include "episode/kit/KitSettings.hpp"
#include "episode/kit/LevelKit.hpp"
#include "levels/EpisodeList.hpp"
#include "tests/episode/EpisodeCases.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The contract's paths of a kit, made again only when its rows change.
class ContractPaths {
public:
    bool lists(const cw::LevelKit& kit, const std::string& path) {
        const auto& rows = kit.wishes();
        const Key key{&kit, rows.drops().size(), rows.picks().size(), rows.props().size()};
        if (key != key_) {
            key_ = key;
            paths_.clear();
            for (const cw::ArtName& name : kit.artNames())
                paths_.insert(name.path);
        }
        return paths_.count(path) > 0;
    }

private:
    using Key = std::tuple<const cw::LevelKit*, std::size_t, std::size_t, std::size_t>;
    Key key_{};
    std::set<std::string> paths_;
};

class ArtReach : public ::testing::TestWithParam<std::string> {};

TEST_P(ArtReach, EveryNameTheKitReachesIsInTheLevelsContract) {
    const std::string episode = GetParam();
    ContractPaths contract;
    int reached = 0;                     // names the kit looked up
    std::map<std::string, int> unlisted; // "<episode> level <n>: \"<path>\"" and how often
    cw::LevelKit::watchArt([&](const cw::LevelKit& kit, const std::string& path) {
        ++reached;
        if (contract.lists(kit, path)) return;
        ++unlisted[kit.kitSettings().episode + " level " + std::to_string(kit.constants().number) + ": \"" +
                   path + "\""];
    });
    const cwtest::PlayedRun run = cwtest::playWatched(episode, 1, {});
    cw::LevelKit::watchArt({});
    ASSERT_TRUE(run.finished) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(reached, 0) << "the kit reached no name in the levels' art through its contract";
    for (const std::string& problem : run.problems)
        ADD_FAILURE() << "problem: " << problem;
    for (const auto& [where, times] : unlisted)
        ADD_FAILURE() << where << " is reached in the level's art " << times
                      << " times, and the level's art contract does not list it";
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, ArtReach, ::testing::ValuesIn(cwtest::listedEpisodes()),
                         [](const auto& info) { return info.param; });

} // namespace
