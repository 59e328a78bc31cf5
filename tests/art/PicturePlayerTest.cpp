// A child can act on the pictures alone: every level of the nine episodes, entered from the host menu,
// is played by a player who reads only what is drawn (tests/art/PicturePlayer.hpp) and won, but for the
// levels of the table below, each with why. The way from the menu into a level and on from its popup is
// the automatic player's own (the flow files); inside the level, only the pictures.

#include "PicturePlayer.hpp"
#include "PlayedScreens.hpp"

#include "app/autoplay/Player.hpp"
#include "app/autoplay/Walkthrough.hpp"
#include "levels/EpisodeList.hpp"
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

// The levels the picture player does not win, each with why: a wish no still picture can say (a gesture, a
// timing), or art that says something untrue or draws nothing where a wish is served. A level listed here
// that the player wins is a failure too, so that the table says what the pictures do now.
struct NotByPictures {
    std::string episode;
    int level = 0;
    const char* why = "";
};
const NotByPictures kNotByPictures[] = {
    // No picture can say these.
    {"Cookaroo", 2, "the porridge is stirred by a drag round the drawn arrow through its dots, a gesture"},
    {"Kinouting", 4, "the face strip is a timing game: a tap must come while the strip shows the asked face"},
};

const NotByPictures* notByPictures(const std::string& episode, int level) {
    for (const NotByPictures& row : kNotByPictures)
        if (row.episode == episode && row.level == level) return &row;
    return nullptr;
}

std::string lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The walkthroughs' folder with every level file cut to its heading (the scene it plays) and one line
// that hands the level to the picture player; the host and flow files as they are; in the folder `to`.
void pictureWalkthroughs(const std::string& episode, const fs::path& to) {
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
        out << "on absent nothing.of.this.level\n    strategy " << cwtest::kPicturePlayer << "\n";
    }
}

constexpr int kMostFrames = 20000; // a level not ended by then is not won (a timing game that never ends)

struct LevelPlayed {
    bool refused = false; // the episode has no such level
    bool won = false;
    std::string line; // the player's line for the level
};

LevelPlayed playByPictures(const fs::path& dir, const std::string& episode, int level, std::uint64_t seed) {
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

std::uint64_t seedOfRun() {
    const char* s = std::getenv("CW_PICTURE_SEED");
    return s && *s ? std::strtoull(s, nullptr, 10) : 1;
}

class PicturePlayer : public ::testing::TestWithParam<std::string> {};

TEST_P(PicturePlayer, WinsEveryLevelAPictureCanSay) {
    const std::string episode = GetParam();
    cwtest::registerPicturePlayer();
    const cwtest::ScratchFolder dir("pictures_" + episode);
    pictureWalkthroughs(episode, dir.path());
    const std::uint64_t seed = seedOfRun();
    int levels = 0;
    const char* only = std::getenv("CW_PICTURE_LEVEL"); // one level, to look at its play
    for (int level = only && *only ? std::atoi(only) : 1;; ++level) {
        const LevelPlayed p = playByPictures(dir.path(), episode, level, seed);
        if (p.refused) break;
        ++levels;
        std::cout << "[pictures] " << p.line << "\n";
        const NotByPictures* excused = notByPictures(episode, level);
        if (excused)
            EXPECT_FALSE(p.won) << episode << " level " << level
                                << " is won by the pictures alone now: take its row out of the table ("
                                << excused->why << ")";
        else
            EXPECT_TRUE(p.won) << episode << " level " << level << " under seed " << seed
                               << ", played by the pictures alone: " << p.line;
        if (only && *only) break;
    }
    EXPECT_GT(levels, 0) << episode << " offered no level to play";
}

INSTANTIATE_TEST_SUITE_P(Episodes, PicturePlayer, ::testing::ValuesIn(cwtest::listedEpisodes()),
                         [](const auto& info) { return info.param; });

} // namespace
