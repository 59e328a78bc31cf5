#pragma once
// Kinouting's levels as the host runs them, on the episode tests' fixture (a fresh stage, the
// headless services, a recording host, problems reported by the runtime fail the test), with the
// episode's classes linked into the test and registered by the module's own function. A test starts a
// level through the document and plays it with pointer events at the level's instances.

#include "Kinouting.hpp"

#include "EpisodeFixture.hpp"

#include "episode/kit/LevelKit.hpp"

#include <functional>
#include <string>

namespace kotest {

class OutingFixture : public cwtest::EpisodeFixture {
protected:
    void SetUp() override;

    // A fresh episode on its title screen (statics as at the start of a run, then `prepare`), running
    // level `n`.
    void startLevel(int n, const std::function<void(cw::EpisodeStatics&)>& prepare = {});
    cw::EpisodeStatics& statics() const { return cw::kinouting::Kinouting::statics(); }
    cw::LevelBase* running() const;
    template <class L> L& level() const {
        auto* l = dynamic_cast<L*>(running());
        if (!l) throw std::runtime_error("the level of the expected class is not running");
        return *l;
    }
    cw::LevelKit& kit() const;

    void tick(int frames = 1) { ticks(frames); }
    // Ticks until `until` holds; a test failure after `maxFrames`.
    bool tickUntil(const std::function<bool()>& until, int maxFrames = 3000);
    // Ticks until the asker's wish is `wish` and its wait has begun (its bubble rests open).
    bool until(const std::string& asker, const std::string& wish, int maxFrames = 3000);
    bool open(const std::string& asker, const std::string& wish) const;

    // The level's instance at `path` (dotted, from the level), or null.
    rt::DisplayObject* find(const std::string& path) const;
    std::string label(const std::string& path) const;
    int frame(const std::string& path) const;
    // A press and release at the middle of the instance, checked to reach that instance (tapOver:
    // wherever it lands, as a drop on a zone does), followed by a tick.
    void tap(const std::string& path);
    void tapOver(const std::string& path);
    void tapAt(double x, double y);

    // Level 1 by its walkthrough up to Rufo's open "wantNuvi", and on to its popup at rest.
    void level1UpToWantNuvi();
    void level1ToPopup();
};

} // namespace kotest
