#include "app/autoplay/SkillGames.hpp"

#include "app/autoplay/Aim.hpp"
#include "app/autoplay/Strategy.hpp"

#include "runtime/DisplayObject.hpp"
#include "runtime/MovieClip.hpp"

#include <cmath>
#include <optional>

namespace app::autoplay {
namespace {

class ShootMovingTarget : public Strategy {
public:
    bool gap(StrategyContext& c) override {
        if (c.args.size() < 3) return false;
        auto* launcher = c.level.find(c.args[0]);
        auto* target = c.level.find(c.args[1]);
        if (!launcher || !target || !launcher->effectivelyVisible()) return false; // decided
        const auto from = aimAt(*launcher);
        const auto at = aimAt(*target);
        if (!from || !at) return true;
        const double speed = last_ ? at->x - *last_ : 0;
        last_ = at->x;
        auto* clip = launcher->asMovieClip();
        if (speed == 0 || (clip && clip->currentFrame() != 1)) return true; // a shot on its way
        const double arrival = at->x + std::stod(c.args[2]) * speed;
        const double reach = target->getBounds(nullptr).width / 4;
        if (std::abs(arrival - from->x) > reach) return true;
        moveTo(*from);
        tapAt(*from);
        return true;
    }

private:
    std::optional<double> last_;
};

class ReturnMissingToy : public Strategy {
public:
    bool gap(StrategyContext& c) override {
        if (c.args.size() < 2) return false;
        if (picked_) {
            c.tap(c.args[1]);
            return false;
        }
        auto* tray = c.level.find(c.args[0]);
        auto* clip = tray ? tray->asMovieClip() : nullptr;
        if (!clip) return false;
        const std::string missing = clip->currentLabel();
        if (missing.rfind("tray", 0) != 0) return true; // the tray is whole: nothing to put back yet
        picked_ = c.tap(missing + "1");
        return true;
    }

private:
    bool picked_ = false;
};

} // namespace

void registerSkillGames() {
    registerStrategy("shootMovingTarget", [](const auto&) { return std::make_unique<ShootMovingTarget>(); });
    registerStrategy("returnMissingToy", [](const auto&) { return std::make_unique<ReturnMissingToy>(); });
}

} // namespace app::autoplay
