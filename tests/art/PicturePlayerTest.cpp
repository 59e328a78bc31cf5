// A child can act on the pictures alone: every level of the nine episodes, entered from the host menu,
// is played by a player who reads only what is drawn (tests/art/PicturePlayer.hpp), at a child's pace,
// and won under the program's own seed and seeds 1 to 5, the player's tries shuffled by the same seed (0
// for the program's own). The way from the menu into a level and on from
// its popup is the automatic player's own (the flow files); inside the level, only the pictures.

#include "PicturePlayer.hpp"
#include "PictureScene.hpp"
#include "PlayedScreens.hpp"

#include "app/autoplay/Player.hpp"
#include "app/autoplay/Walkthrough.hpp"
#include "levels/EpisodeList.hpp"
#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/Stage.hpp"
#include "tests/episode/EpisodeCases.hpp"
#include "tests/support/ScratchFolder.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The walkthroughs' folder with every level file cut to its heading (the scene it plays) and one line
// that hands the level to the picture player, its tries shuffled by `seed`; the host and flow files as they
// are; in the folder `to`.
void pictureWalkthroughs(const std::string& episode, const fs::path& to, std::uint64_t seed = 0) {
    const fs::path from = app::autoplay::defaultDir();
    fs::create_directories(to / lower(episode));
    fs::copy_file(from / "host", to / "host");
    for (const auto& file : fs::directory_iterator(from / lower(episode))) {
        const fs::path dest = to / lower(episode) / file.path().filename();
        if (file.path().filename() == "flow") {
            fs::copy_file(file.path(), dest);
            continue;
        }
        std::ifstream in(file.path());
        std::ofstream out(dest);
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string first;
            words >> first;
            if (first == "level" || first == "number" || first == "visit") out << line << "\n";
        }
        out << "on absent nothing.of.this.level\n    strategy " << cwtest::kPicturePlayer << " " << seed
            << "\n";
    }
}

constexpr int kMostFrames = 20000; // a level not ended by then is not won (a timing game that never ends)

struct LevelPlayed {
    bool refused = false; // the episode has no such level
    bool won = false;
    std::string line; // the player's line for the level
};

LevelPlayed playByPictures(const fs::path& dir, const std::string& episode, int level,
                           std::optional<std::uint64_t> seed) {
    app::autoplay::PlayOptions play;
    play.episode = episode;
    play.level = level;
    play.dir = dir.string();
    play.levelStuckFrames = 6000;
    const cwtest::PlayedRun run = cwtest::playWatched(play, seed, {}, kMostFrames);
    LevelPlayed p;
    p.refused = run.exitCode == 2;
    p.won = run.finished && run.exitCode == 0;
    std::istringstream lines(run.output);
    const std::string prefix = episode + " level " + std::to_string(level) + ":";
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0) p.line = line;
    if (p.line.empty()) p.line = prefix + " not ended after " + std::to_string(kMostFrames) + " frames";
    return p;
}

// One run of the table: an episode under a seed (none: the program's own).
struct PictureRun {
    std::string episode;
    std::optional<std::uint64_t> seed;
};

std::vector<PictureRun> pictureRuns() {
    std::vector<PictureRun> out;
    for (const std::string& episode : cwtest::listedEpisodes()) {
        out.push_back({episode, std::nullopt});
        for (std::uint64_t seed = 1; seed <= 5; ++seed)
            out.push_back({episode, seed});
    }
    return out;
}

std::string seedName(const std::optional<std::uint64_t>& seed) {
    return seed ? "seed " + std::to_string(*seed) : std::string("the program's seed");
}

void PrintTo(const PictureRun& run, std::ostream* out) {
    *out << run.episode << " under " << seedName(run.seed);
}

class PicturePlayer : public ::testing::TestWithParam<PictureRun> {};

TEST_P(PicturePlayer, WinsEveryLevel) {
    const auto& [episode, seed] = GetParam();
    cwtest::registerPicturePlayer();
    const cwtest::ScratchFolder dir("pictures_" + episode + (seed ? std::to_string(*seed) : "default"));
    pictureWalkthroughs(episode, dir.path(), seed.value_or(0));
    int levels = 0;
    const char* only = std::getenv("CW_PICTURE_LEVEL"); // one level, to look at its play
    for (int level = only && *only ? std::atoi(only) : 1;; ++level) {
        const LevelPlayed p = playByPictures(dir.path(), episode, level, seed);
        if (p.refused) break;
        ++levels;
        std::cout << "[pictures] " << seedName(seed) << ": " << p.line << "\n";
        EXPECT_TRUE(p.won) << episode << " level " << level << " under " << seedName(seed)
                           << ", played by the pictures alone: " << p.line;
        if (only && *only) break;
    }
    EXPECT_GT(levels, 0) << episode << " offered no level to play";
}

INSTANTIATE_TEST_SUITE_P(Episodes, PicturePlayer, ::testing::ValuesIn(pictureRuns()), [](const auto& info) {
    return info.param.episode + (info.param.seed ? "Seed" + std::to_string(*info.param.seed) : "Default");
});

// Every instance renamed and every button flag turned over: the player reads the same pictures, for it
// reads no name and no flag.
void turnOver(rt::DisplayObject& o, int& serial) {
    o.name = "renamed" + std::to_string(serial++);
    if (auto* sprite = dynamic_cast<rt::Sprite*>(&o)) {
        sprite->buttonMode = !sprite->buttonMode;
        sprite->mouseEnabled = !sprite->mouseEnabled;
    }
    if (auto* k = o.asContainer())
        for (const auto& child : k->children())
            turnOver(*child, serial);
}

struct Kept {
    std::string name;
    bool buttonMode = false, mouseEnabled = false;
};
void keep(rt::DisplayObject& o, std::vector<Kept>& out) {
    auto* sprite = dynamic_cast<rt::Sprite*>(&o);
    out.push_back({o.name, sprite && sprite->buttonMode, sprite && sprite->mouseEnabled});
    if (auto* k = o.asContainer())
        for (const auto& child : k->children())
            keep(*child, out);
}
void putBack(rt::DisplayObject& o, const std::vector<Kept>& kept, std::size_t& at) {
    const Kept& k = kept[at++];
    o.name = k.name;
    if (auto* sprite = dynamic_cast<rt::Sprite*>(&o)) {
        sprite->buttonMode = k.buttonMode;
        sprite->mouseEnabled = k.mouseEnabled;
    }
    if (auto* c = o.asContainer())
        for (const auto& child : c->children())
            putBack(*child, kept, at);
}

TEST(PictureInput, HoldsNoNameNorFlag) {
    cwtest::registerPicturePlayer();
    const cwtest::ScratchFolder folder("pictures_input");
    const fs::path dir = folder.path();
    pictureWalkthroughs("Cookaroo", dir);
    int compared = 0;
    cwtest::PlayWatch watch;
    watch.frame = [&](const cwtest::PlayedFrame& f) {
        if (!f.ticked || f.tick % 200 != 0) return;
        rt::Stage& stage = rt::Stage::current();
        const std::vector<cwtest::Drawn> before = cwtest::drawnNow();
        std::vector<Kept> kept;
        keep(stage, kept);
        int serial = 0;
        turnOver(stage, serial);
        EXPECT_EQ(cwtest::drawnNow(), before) << "at frame " << f.tick;
        std::size_t at = 0;
        putBack(stage, kept, at);
        ++compared;
    };
    app::autoplay::PlayOptions play;
    play.episode = "Cookaroo";
    play.level = 1;
    play.dir = dir.string();
    const cwtest::PlayedRun run = cwtest::playWatched(play, 1, watch, kMostFrames);
    EXPECT_TRUE(run.finished && run.exitCode == 0) << run.output;
    EXPECT_GT(compared, 5);
}

// A child's pace: from one press to the next a second at least, STOP on a turning strip and a held stir
// included.
TEST(PicturePace, PressesAtMostOnceASecond) {
    cwtest::registerPicturePlayer();
    struct Level {
        const char* episode;
        int level;
    };
    for (const Level l : {Level{"Kinouting", 4}, Level{"Cookaroo", 2}}) {
        const cwtest::ScratchFolder folder(std::string("pictures_pace_") + l.episode);
        const fs::path dir = folder.path();
        pictureWalkthroughs(l.episode, dir);
        // Only the level's own presses: the way in from the menu is the flow files'.
        const std::string playing = std::string(l.episode) + "-level" + std::to_string(l.level);
        std::uint64_t tick = 0;
        std::string screen;
        std::vector<std::uint64_t> presses;
        cwtest::PlayWatch watch;
        watch.frame = [&](const cwtest::PlayedFrame& f) {
            tick = f.tick;
            screen = f.screen;
        };
        watch.pointer = [&](const rt::MouseEvent& e) {
            if (e.type() == rt::EventType::MOUSE_DOWN && screen == playing) presses.push_back(tick);
        };
        app::autoplay::PlayOptions play;
        play.episode = l.episode;
        play.level = l.level;
        play.dir = dir.string();
        const cwtest::PlayedRun run = cwtest::playWatched(play, 1, watch, kMostFrames);
        EXPECT_TRUE(run.finished && run.exitCode == 0) << run.output;
        EXPECT_GT(presses.size(), 5u) << l.episode << " level " << l.level;
        for (std::size_t i = 1; i < presses.size(); ++i)
            EXPECT_GE(presses[i] - presses[i - 1], std::uint64_t(rt::Stage::FRAME_RATE))
                << l.episode << " level " << l.level << ": presses at frames " << presses[i - 1] << " and "
                << presses[i];
    }
}

} // namespace
