#pragma once
// Plays one CradleweeBaby2 level as a player would: the module runs on the recording host, the level is
// started as the how-to-play card's start button does, and played by its walkthrough and the test's own
// taps, each a pointer event at an instance's place on the stage. Paths are dotted from the level.

#include "../episode/EpisodeFixture.hpp"

#include "episode/kit/HintKit.hpp"

#include <functional>
#include <string>
#include <vector>

namespace cwtest {

class NurseryFixture : public EpisodeFixture {
protected:
    void SetUp() override;

    void startLevel(int n);

    // The level through its kit (the level classes stay inside the module).
    cw::HintKit& level() const;
    cw::Asker& nuvi() const { return level().asker("H"); }
    // The heroine's wish is `wish` and not yet served, bubble or not.
    bool wishIs(const std::string& wish) const;
    rt::MovieClip& clip(const std::string& path) const;
    std::string label(const std::string& path) const;
    std::string text(const std::string& path) const;

    // Press and release at the middle of the instance's stage bounds, then one frame.
    void tapOn(const std::string& path);
    // `n` pointer moves across the instance, one a frame, between a third and two thirds of its width.
    void strokeOver(const std::string& path, int n);
    bool waitFor(const std::function<bool()>& done, int max = 3000);
    // Frames pass until the heroine's bubble stands open on "end" showing `wish`.
    bool waitForWish(const std::string& wish, int max = 1500);
    // Frames pass until the heroine's wish is `wish`, bubble or not.
    bool waitForHidden(const std::string& wish, int max = 1500);
};

} // namespace cwtest
