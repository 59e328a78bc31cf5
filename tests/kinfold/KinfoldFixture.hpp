#pragma once
// Plays a sibling-care level through the real module, document and container: by its walkthrough
// (tests/play/kinfold), which sends pointer events at the instances' places, and by such events of the
// test's own.

#include "EpisodeFixture.hpp"

#include "episode/kit/BubbleKit.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kftest {

// One thing a test does in the level: tap an instance (which must be what a tap there reaches), drop a
// carried copy over an instance (a tap at its middle, whatever it hits), rub the pointer over it.
struct Move {
    enum Kind { Tap, Drop, Rub } kind = Tap;
    std::string path{};
    int count = 0;
};
inline Move tap(std::string path) {
    return {Move::Tap, std::move(path), 0};
}
inline Move drop(std::string path) {
    return {Move::Drop, std::move(path), 0};
}
inline Move rub(std::string path, int moves) {
    return {Move::Rub, std::move(path), moves};
}

// The seed of the run's random source under which the first draw of a two-entry list gives `index`.
std::uint64_t seedDrawing(int index);

// The parts of a chain of wishes ("B wantBiscuit"), one after the other.
std::vector<std::string> join(std::initializer_list<const std::vector<std::string>*> parts);

// The wishes of a level in the order they are served under a random draw: the branch drawn first, its
// index in the level's list.
struct Order {
    const char* first;
    int draw;
    std::vector<std::string> chain;
    const char* ending = "endLaugh"; // the heroine's final laugh
};
void PrintTo(const Order& o, std::ostream* os);

class KinfoldFixture : public cwtest::EpisodeFixture {
protected:
    void SetUp() override;
    // The episode from the host, its level `n` started from its how-to-play card; `seed` first.
    void startLevel(int n, std::uint64_t seed = 1);
    cw::BubbleKit& kit() const;
    const cw::Asker& asker(const std::string& suffix) const;
    std::string level(const std::string& rest) const { return "host.Kinfold.container.step." + rest; }
    rt::MovieClip& clipOf(const std::string& path) const;
    std::string labelOf(const std::string& path) const { return clipOf(path).currentLabel(); }

    // Frames pass until the test holds; false after `max` frames.
    bool until(const std::function<bool()>& holds, int max = 3000);
    // A press and release at the middle of the level's instance, which must be what a tap there reaches.
    void tapLevel(const std::string& rest);
    void perform(const Move& m);
    // Plays the level by its walkthrough until `wish` ("B wantShoe") has been served `times` times.
    void walkPast(const std::string& wish, int times = 1);
    // Plays the level by its walkthrough until its popup shows.
    void walkToPopup();
    // Every wish served on the walk raised the score by its 100 points as it was served.
    void expectEachServeScored() const;
    // Frames until the clock has lost the level (the lost screen shows, before it hands back to the menu).
    bool untilLost() {
        return until([&] { return host->episode && doc().youLose; }, 240 * 25 + 25);
    }
    // Frames until the popup rests where Next acts, then Next.
    void passPopup();
    std::string state() const; // the askers' wishes, for messages

private:
    std::string walkthrough() const { return "level" + std::to_string(level_); } // the level's file
    int level_ = 0;
};

} // namespace kftest
