#pragma once
// Runs the real program's parts headless, as `cradlewee --headless` does: the host from its library, the
// Cookaroo loaded from the modules folder, the automatic player in the gaps. A test plays up to
// the moment it looks at, then sends its own pointer events at the level's instances and ticks the
// stage. Any problem the runtime reports (a name or label the library lacks) fails the test.

#include "app/RunParts.hpp"
#include "app/autoplay/LevelView.hpp"
#include "app/autoplay/Player.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/kit/LevelKit.hpp"
#include "platform/headless/HeadlessServices.hpp"
#include "runtime/MovieClip.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace cwtest {

class KitchenRun : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Plays with the automatic player until `until` holds (checked after each tick) or the player is
    // done; false when `maxFrames` ran out first.
    bool play(app::autoplay::PlayOptions options, const std::function<bool()>& until = {},
              int maxFrames = 30000);
    // Plays level `level` of Cookaroo from the menu through its first `entries` walkthrough
    // entries, and on until `until` holds.
    bool enterLevel(int level, std::size_t entries, const std::function<bool()>& until = {});
    // Ticks without the player (the platform's deliveries still run in each gap).
    void tick(int frames = 1);
    // Ticks until `until` holds; false after `maxFrames`.
    bool tickUntil(const std::function<bool()>& until, int maxFrames = 3000);

    app::autoplay::LevelView level() const { return app::autoplay::LevelView::running(); }
    cw::LevelKit& kit() const;
    cw::EpisodeStatics& statics() const;
    // The level's wish of the heroine, and whether it is open.
    std::string wish(const std::string& asker = "H") const;
    bool open(const std::string& asker, const std::string& wish) const;
    std::string label(const std::string& path) const; // a level clip's current label
    int frame(const std::string& path) const;
    bool onStage(const std::string& stagePath) const;

    // Pointer events at the level's instances (the middle of their visible bounds), each in its own gap
    // and followed by a tick.
    void tap(const std::string& path);
    void moveOver(const std::string& path, int step = 0, int steps = 0);
    void press(const std::string& path);
    void release(const std::string& path);
    // A tap on an empty place of the stage (the level's room, nothing that takes a drop).
    void tapAt(double x, double y);

    std::unique_ptr<app::autoplay::Player> player;
    std::ostringstream out, err;
    rt::HeadlessServices recorders;

private:
    rt::Point aim(const std::string& path, int step = 0, int steps = 0) const;
    void gapDeliveries();

    std::unique_ptr<app::RunParts> parts_;
    std::function<void(const std::string&)> previousHandler_;
};

} // namespace cwtest
