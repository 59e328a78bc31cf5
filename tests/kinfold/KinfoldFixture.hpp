#pragma once
// Plays a sibling-care level through the real module, document and container, by pointer events at the
// instances' places: a chain is a list of wishes, each with the taps that serve it once it is open.

#include "EpisodeFixture.hpp"

#include "episode/kit/BubbleKit.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kftest {

// One thing the player does in the level: tap an instance (which must be what a tap there reaches), drop
// a carried copy over an instance (a tap at its middle, whatever it hits), rub the pointer over it, wait.
struct Move {
    enum Kind { Tap, Drop, Rub, Wait } kind = Tap;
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
inline Move wait(int frames) {
    return {Move::Wait, {}, frames};
}

// A wish and how it is served. It is due when the asker's wish is `wish`, its bubble stands on "canAct"
// and picks are allowed (`bubble` false: whatever the bubble shows and picks, while the wish is not
// served yet). `scores` false: the moves serve nothing at once (the level scores later, or not at all).
struct Wish {
    std::string asker;
    std::string wish;
    std::vector<Move> moves;
    bool bubble = true;
    bool scores = true;
};

// The seed of the run's random source under which the first draw of a two-entry list gives `index`.
std::uint64_t seedDrawing(int index);

// The parts of a chain, one after the other.
std::vector<Wish> join(std::initializer_list<const std::vector<Wish>*> parts);

// A chain in the order of a random draw: the branch drawn first, its index in the level's list.
struct Order {
    const char* first;
    int draw;
    std::vector<Wish> chain;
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
    bool due(const Wish& w) const;
    void perform(const Move& m);
    // Every wish in turn, each as soon as it is due; stops at the first failure.
    void play(const std::vector<Wish>& chain);
    // Frames until the clock has lost the level (the lost screen shows, before it hands back to the menu).
    bool untilLost() {
        return until([&] { return host->episode && doc().youLose; }, 240 * 25 + 25);
    }
    // Frames until the popup rests where Next acts, then Next.
    void passPopup();
    std::string state() const; // the askers' wishes, for messages

    int served = 0; // wishes played by play()
};

} // namespace kftest
