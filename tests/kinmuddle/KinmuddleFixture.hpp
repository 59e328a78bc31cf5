#pragma once
// Runs a level of Kinmuddle as a player meets it: the module's classes registered in
// this process, the episode started on a recording host, the welcome screen's and the card's buttons
// pressed, and from then on pointer events at the stage positions of the level's instances. The
// automatic player's walkthrough of the level (tests/play/kinmuddle/level<N>), played by its runner,
// brings a test to the wish it is about.

#include "tests/episode/EpisodeFixture.hpp"

#include "levels/kinmuddle/KinmuddleLevel.hpp"

#include <functional>
#include <string>
#include <vector>

namespace cwtest {

class KinmuddleFixture : public EpisodeFixture {
protected:
    void SetUp() override;

    // Level n built by the card's Start, in a gap: its frame 1 comes with the next tick.
    cw::kinmuddle::KinmuddleLevel& startLevel(int n);
    cw::kinmuddle::KinmuddleLevel& level() const;
    template <class L> L& levelAs() const { return dynamic_cast<L&>(level()); }

    // A tap at the middle of the level's instance (a dotted path from the level), checked to reach it.
    void press(const std::string& path);
    // A tap at a stage point, whatever it reaches.
    void pressAt(double x, double y);
    // Ticks until `done` holds, at most `max`; false when it never did.
    bool until(const std::function<bool()>& done, int max = 1500);
    // Plays the level's walkthrough up to the entry of `wish` (the next from where the last call stopped)
    // and through that entry's waits, to just before its first tap: the test serves it.
    void playTo(const std::string& wish);
    // Waits until the wish stands open in its asker's bubble, showing its own picture.
    void waitOpen(const std::string& wish);

    std::string label(const std::string& path) const { return level().mc(path).currentLabel(); }
    int frame(const std::string& path) const { return level().mc(path).currentFrame(); }
    bool playing(int id) const { return sound().effectPlaying(id); }

private:
    std::string file_;           // the level's walkthrough
    std::size_t handedOver_ = 0; // its entries up to the last wish played to, which the test served
};

} // namespace cwtest
