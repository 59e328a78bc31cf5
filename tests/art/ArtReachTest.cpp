// The level art contract lists every name the kit reaches in a level's art: each episode played by its
// walkthroughs, every name the kit looks up in the running level's art (its fixed names, the names of the
// level's rows and constants) is one of the level's contract as the kit states it at that moment, so a
// kind of name the contract leaves out fails here, and one looked up by its path is held to that path
// (a copy a level chooses itself and does not list in copiesFor, held only as a drop row's copy by its
// name, fails here); every copy the kit carries it found through that
// watched lookup, so a lookup of its own fails here too; and no level's art breaks its contract.

#include "PlayedScreens.hpp"

#include "episode/kit/ArtContract.hpp"
#include "episode/kit/KitSettings.hpp"
#include "episode/kit/LevelKit.hpp"
#include "levels/EpisodeList.hpp"
#include "runtime/MovieClip.hpp"
#include "tests/episode/EpisodeCases.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The contract's paths of a kit, made again only when its rows change.
class ContractPaths {
public:
    // How the contract holds `path`: not at all, only by its instance name (anywhere under its parent), or
    // by its path, as the kit's lookup reaches it.
    enum class Held { No, ByName, ByPath };
    Held holds(const cw::LevelKit& kit, const std::string& path) {
        const auto& rows = kit.wishes();
        const Key key{&kit, rows.drops().size(), rows.picks().size(), rows.props().size()};
        if (key != key_) {
            key_ = key;
            paths_.clear();
            for (const cw::ArtName& name : kit.artNames()) {
                Held& held = paths_[name.path];
                held = std::max(held, name.reach == cw::Reach::ByName ? Held::ByName : Held::ByPath);
            }
        }
        const auto it = paths_.find(path);
        return it == paths_.end() ? Held::No : it->second;
    }

private:
    using Key = std::tuple<const cw::LevelKit*, std::size_t, std::size_t, std::size_t>;
    Key key_{};
    std::map<std::string, Held> paths_;
};

class ArtReach : public ::testing::TestWithParam<std::string> {};

// The names a kit reached through its watched lookup, made anew for each level.
class Reached {
public:
    // Whether the carried copy `name` (none: "") was reached through the watched lookup.
    bool holds(const cw::LevelKit& kit, const std::string& name) {
        if (&kit != kit_ || kit.constants().number != number_) clear(kit);
        return name.empty() || names_.count(name) > 0;
    }
    void add(const cw::LevelKit& kit, const std::string& path) {
        if (&kit != kit_ || kit.constants().number != number_) clear(kit);
        names_.insert(path.substr(path.rfind('.') == std::string::npos ? 0 : path.rfind('.') + 1));
    }

private:
    void clear(const cw::LevelKit& kit) {
        kit_ = &kit;
        number_ = kit.constants().number;
        names_.clear();
    }
    const cw::LevelKit* kit_ = nullptr;
    int number_ = 0;
    std::set<std::string> names_;
};

std::string levelOf(const cw::LevelKit& kit) {
    return kit.kitSettings().episode + " level " + std::to_string(kit.constants().number);
}

TEST_P(ArtReach, EveryNameTheKitReachesIsInTheLevelsContract) {
    const std::string episode = GetParam();
    ContractPaths contract;
    Reached reachedNames;
    int reached = 0;                     // names the kit looked up
    std::map<std::string, int> unlisted; // "<episode> level <n>: \"<path>\"" and how often
    // Reached by the path, and held by the contract only by the instance name (a copy a drop row names,
    // which a pick lifts by its path): the contract's check would pass the name placed anywhere else.
    std::map<std::string, int> byNameOnly;
    std::set<std::string> unwatched; // "<episode> level <n>: \"<copy>\"", carried but never looked up
    cw::LevelKit::watchArt([&](const cw::LevelKit& kit, const std::string& path, bool contracted) {
        ++reached;
        // A copy the kit carries was found in the art by the watched lookup, as every name it reaches.
        const auto& carried = kit.carrier().carried();
        if (!reachedNames.holds(kit, carried ? carried->name : ""))
            unwatched.insert(levelOf(kit) + ": \"" + carried->name + "\"");
        reachedNames.add(kit, path);
        if (!contracted) return;
        switch (contract.holds(kit, path)) {
        case ContractPaths::Held::ByPath:
            return;
        case ContractPaths::Held::ByName:
            ++byNameOnly[levelOf(kit) + ": \"" + path + "\""];
            return;
        case ContractPaths::Held::No:
            ++unlisted[levelOf(kit) + ": \"" + path + "\""];
            return;
        }
    });
    cw::checkArtAtEveryStart(true); // the shipped art is the prepared form: checked here too
    const cwtest::PlayedRun run = cwtest::playWatched(episode, 1, {});
    cw::checkArtAtEveryStart(false);
    cw::LevelKit::watchArt({});
    ASSERT_TRUE(run.finished) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(reached, 0) << "the kit reached no name in the levels' art through its contract";
    for (const std::string& problem : run.problems)
        ADD_FAILURE() << "problem: " << problem;
    for (const auto& [where, times] : unlisted)
        ADD_FAILURE() << where << " is reached in the level's art " << times
                      << " times, and the level's art contract does not list it";
    for (const auto& [where, times] : byNameOnly)
        ADD_FAILURE() << where << " is reached by its path in the level's art " << times
                      << " times, and the level's art contract holds it only by its name";
    for (const std::string& where : unwatched)
        ADD_FAILURE() << where << " is carried, and the kit found it in the level's art by a way of its own, "
                      << "not through its watched lookup";
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, ArtReach, ::testing::ValuesIn(cwtest::listedEpisodes()),
                         [](const auto& info) { return info.param; });

} // namespace
