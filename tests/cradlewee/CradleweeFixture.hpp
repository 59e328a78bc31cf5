#pragma once
// Runs one level of Cradlewee as a player would meet it: the module loaded, the
// episode started on a recording host, the level's number chosen, the welcome screen's and the
// how-to-play card's buttons pressed, and from then on pointer events at the instances' stage positions.

#include "tests/episode/EpisodeFixture.hpp"

#include "levels/cradlewee/CradleweeLevel.hpp"

#include <functional>
#include <string>

namespace cwtest {

class CradleweeFixture : public EpisodeFixture {
protected:
    void SetUp() override;

    // The level of number n, running: its first frame has not yet come.
    cw::cradlewee::CradleweeLevel& startLevel(int n);
    cw::cradlewee::CradleweeLevel& level() const;
    template <class L> L& levelAs() const { return dynamic_cast<L&>(level()); }

    // Pointer events at the middle of the level's instance at `path` (dotted, from the level).
    void press(const std::string& path);
    void moveOver(const std::string& path, double dx = 0);
    void moveTo(double x, double y);
    rt::Point centreOf(const std::string& path) const;
    // Ticks until `done` holds, at most `max` ticks; false when it never did.
    bool tickUntil(const std::function<bool()>& done, int max);

    rt::MovieClip& clip(const std::string& path) const { return level().clip(path); }
    std::string label(const std::string& path) const { return clip(path).currentLabel(); }
    int frame(const std::string& path) const { return clip(path).currentFrame(); }
    bool playing(int id) const;
    // Opens a bubble of the level on a wish, as the chain would, and waits until it rests open.
    void openOn(const std::string& bubble, const std::string& wish);
};

} // namespace cwtest
